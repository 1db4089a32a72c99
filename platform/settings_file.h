#pragma once

#include "document/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The preferences kept between runs in "Cuadrivista.ini". A stored value that is not a
// number, and a background that is not a 24-bit colour, read as the key's default; other
// values are not checked here: their users apply their own limits.
struct Settings {
    std::int16_t charsetCode = 0;
    Colour favouriteBackground = 16777215;
    std::int32_t rulerKind = 1;
    std::int32_t language = 1;
    // The copy filter switches, in file order: Colfondo, Colfuente, Fuente, Tamaño, Negrita,
    // Italica, Subrayado, Tachado, Leading, Texto, Imagen, Icono, Alineacion, Tipo Numero,
    // Permite Numero.
    std::array<std::int32_t, 15> copySwitches{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The work files opened or saved last, the latest first, at most MaxRecentFiles.
    std::vector<std::string> recentFiles;

    bool operator==(const Settings&) const = default;
};

constexpr const char* SettingsFileName = "Cuadrivista.ini";
constexpr std::size_t MaxRecentFiles = 8;

// Puts path first in the list of recent files, without repeating it, and keeps the first
// MaxRecentFiles.
void rememberRecentFile(Settings& settings, const std::string& path);

// A settings file is a few hundred bytes: the reader takes a larger file for something that
// is not ours and ignores it, so the writer never makes one.
constexpr std::size_t MaxSettingsBytes = 1024 * 1024;

// The folder holding the settings file, with its trailing slash: CUADRIVISTA_CONFIG_DIR when
// it is set; otherwise programFolder when it already holds a settings file or may be written
// (a portable copy keeps its settings beside it); otherwise the user's configuration folder,
// $XDG_CONFIG_HOME/Cuadrivista/ or by default ~/.config/Cuadrivista/, which need not exist
// yet: writeSettings creates it.
std::string settingsFolderFor(const std::string& programFolder);
// The same for the running program's folder.
std::string settingsFolder();
std::string settingsPath();

// Reads every key; a missing file, section or key gives the default. Never fails.
Settings readSettings(const std::string& path);
Settings parseSettings(std::string_view iniText);

// Writes all nineteen keys as plain decimal integers into the file at path, keeping every
// other line, section and key of it, and creates its folder when missing. The file is
// replaced whole or not at all: false, with the previous file untouched, when it cannot be
// written or when what is at path cannot be read (a folder, something far too large to be
// a settings file, a file without read permission).
bool writeSettings(const std::string& path, const Settings& settings);
// The text of the settings file existingText after writing settings into it, never larger
// than MaxSettingsBytes: when the lines of others would make it so, the longest of them are
// dropped until it fits, and the nineteen keys always stay.
std::string settingsText(std::string_view existingText, const Settings& settings);

// The number at the start of a stored value, rounded to the nearest integer with halves to
// the even neighbour; nullopt when the text does not begin with a number.
std::optional<std::int64_t> settingsNumber(std::string_view text);
