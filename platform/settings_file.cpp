#include "platform/settings_file.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/profile_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view GeneralSection = "General";
constexpr std::string_view CopySection = "Config Copia";
// Our own section: the earlier Windows version never wrote it, and ignores it.
constexpr std::string_view RecentSection = "Archivos recientes";
// No path on Linux is longer; a longer value is not a path, and would only fill the file.
constexpr std::size_t MaxRecentPathBytes = 4096;

constexpr std::array<std::string_view, 4> GeneralKeys{"caracteres", "Color fondo", "Regleta",
                                                      "Idioma"};

// The copy switches in the order of Settings::copySwitches. "Tamaño" is also found in the
// Windows-1252 spelling of files written by the earlier Windows version.
constexpr std::array<std::string_view, 15> CopyKeys{
    "Colfondo", "Colfuente", "Fuente",     "Tama\xC3\xB1o", "Negrita",
    "Italica",  "Subrayado", "Tachado",    "Leading",       "Texto",
    "Imagen",   "Icono",     "Alineacion", "Tipo Numero",   "Permite Numero"};

std::int64_t valueOf(const ProfileText& profile, std::string_view section, std::string_view key,
                     std::int64_t fallback)
{
    if (const auto value = profileValue(profile, section, key))
        return settingsNumber(*value).value_or(fallback);
    return fallback;
}

// A favourite background outside the 24 bits of a colour would be drawn as some other colour
// than the one stored (16777216 as black), so it counts as no colour at all.
Colour backgroundColour(std::int64_t value)
{
    constexpr Colour Fallback = 16777215;
    return value >= 0 && value <= 0xFFFFFF ? static_cast<Colour>(value) : Fallback;
}

// Marks the lines that hold what this program reads: the headers of its two sections and the
// line of each of its keys.
std::vector<bool> linesOfOurs(const ProfileText& profile)
{
    std::vector<bool> ours(profile.lines.size(), false);
    const auto mark = [&](std::string_view section, std::string_view key) {
        if (const auto index = profileKeyLine(profile, section, key))
            ours[*index] = true;
    };
    for (const std::string_view key : GeneralKeys)
        mark(GeneralSection, key);
    for (const std::string_view key : CopyKeys)
        mark(CopySection, key);
    for (std::size_t k = 1; k <= MaxRecentFiles; ++k)
        mark(RecentSection, std::to_string(k));
    for (std::size_t i = 0; i < profile.lines.size(); ++i) {
        const auto name = profileSectionName(profile.lines[i]);
        if (name && (sameProfileName(*name, GeneralSection) ||
                     sameProfileName(*name, CopySection) || sameProfileName(*name, RecentSection)))
            ours[i] = true;
    }
    return ours;
}

// Drops lines of others, longest first, until the text is smaller by at least excess bytes.
// Lines inside sections go before the section headers of others, so that no line ever moves
// into the section above it.
void dropLinesOfOthers(ProfileText& profile, std::size_t excess)
{
    const std::vector<bool> ours = linesOfOurs(profile);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < profile.lines.size(); ++i)
        if (!ours[i])
            order.push_back(i);
    const auto isHeader = [&](std::size_t i) {
        return profileSectionName(profile.lines[i]).has_value();
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (isHeader(a) != isHeader(b))
            return !isHeader(a);
        if (profile.lines[a].size() != profile.lines[b].size())
            return profile.lines[a].size() > profile.lines[b].size();
        return a > b;
    });
    std::vector<bool> dropped(profile.lines.size(), false);
    std::size_t saved = 0;
    for (std::size_t k = 0; k < order.size() && saved < excess; ++k) {
        dropped[order[k]] = true;
        saved += profile.lines[order[k]].size() + 2; // with its "\r\n"
    }
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < profile.lines.size(); ++i)
        if (!dropped[i])
            kept.push_back(std::move(profile.lines[i]));
    profile.lines = std::move(kept);
}

template <typename T> T narrow(std::int64_t v)
{
    return static_cast<T>(
        std::clamp<std::int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// Creates the missing folders of path's folder, private to the user as configuration
// folders should be.
bool createFolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    const std::string folder = path.substr(0, slash);
    for (std::size_t end = 1; end != std::string::npos;) {
        end = folder.find('/', end + 1);
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The commands that only read and write work files run without a Qt application, which is
// what applicationDirPath needs; the kernel names the running program all the same.
std::string runningProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

} // namespace

std::optional<std::int64_t> settingsNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    const double value = std::strtod(number.c_str(), nullptr);
    const double rounded = std::nearbyint(value); // halves to even
    if (!(rounded > -9.2e18 && rounded < 9.2e18))
        return rounded < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

Settings parseSettings(std::string_view ini)
{
    const ProfileText profile = splitProfileText(ini);
    Settings s;
    s.charsetCode = narrow<std::int16_t>(valueOf(profile, GeneralSection, GeneralKeys[0], 0));
    s.favouriteBackground =
        backgroundColour(valueOf(profile, GeneralSection, GeneralKeys[1], 16777215));
    s.rulerKind = narrow<std::int32_t>(valueOf(profile, GeneralSection, GeneralKeys[2], 1));
    s.language = narrow<std::int32_t>(valueOf(profile, GeneralSection, GeneralKeys[3], 1));
    for (std::size_t k = 0; k < CopyKeys.size(); ++k)
        s.copySwitches[k] = narrow<std::int32_t>(valueOf(profile, CopySection, CopyKeys[k], 1));
    for (std::size_t k = 1; k <= MaxRecentFiles; ++k)
        if (const auto path = profileValue(profile, RecentSection, std::to_string(k));
            path && !path->empty() && path->size() <= MaxRecentPathBytes)
            s.recentFiles.emplace_back(*path);
    return s;
}

Settings readSettings(const std::string& path)
{
    const FileReadResult file = readWholeFile(path, MaxSettingsBytes);
    if (file.error != FileReadError::None)
        return Settings{};
    return parseSettings(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

std::string settingsText(std::string_view existingText, const Settings& settings)
{
    ProfileText profile = splitProfileText(existingText);
    const auto set = [&](std::string_view section, std::string_view key, std::int64_t value) {
        setProfileValue(profile, section, key, std::to_string(value));
    };
    set(GeneralSection, GeneralKeys[0], settings.charsetCode);
    set(GeneralSection, GeneralKeys[1], backgroundColour(settings.favouriteBackground));
    set(GeneralSection, GeneralKeys[2], settings.rulerKind);
    set(GeneralSection, GeneralKeys[3], settings.language);
    for (std::size_t k = 0; k < CopyKeys.size(); ++k)
        set(CopySection, CopyKeys[k], settings.copySwitches[k]);
    // Every key is written, the unused ones empty, so that a shorter list leaves no old entry;
    // a file that never had the section gets none for an empty list. Line breaks cannot be
    // stored in a value; a path holding one is left out.
    if (!settings.recentFiles.empty() || profileValue(profile, RecentSection, "1")) {
        std::size_t k = 1;
        for (const std::string& path : settings.recentFiles)
            if (k <= MaxRecentFiles && path.size() <= MaxRecentPathBytes &&
                path.find_first_of("\r\n") == std::string::npos)
                setProfileValue(profile, RecentSection, std::to_string(k++), path);
        for (; k <= MaxRecentFiles; ++k)
            setProfileValue(profile, RecentSection, std::to_string(k), "");
    }
    std::string text = joinProfileText(profile);
    // Rewriting "\n" line ends as "\r\n" alone can take a file near the limit past it.
    if (text.size() > MaxSettingsBytes) {
        dropLinesOfOthers(profile, text.size() - MaxSettingsBytes);
        text = joinProfileText(profile);
    }
    return text;
}

bool writeSettings(const std::string& path, const Settings& settings)
{
    const FileReadResult existing = readWholeFile(path, MaxSettingsBytes);
    // What cannot be read is not rewritten from nothing: the user's file would be lost.
    if (existing.error != FileReadError::None && existing.error != FileReadError::NotFound)
        return false;
    if (!createFolderOf(path))
        return false;
    const std::string text =
        settingsText(std::string_view(reinterpret_cast<const char*>(existing.bytes.data()),
                                      existing.bytes.size()),
                     settings);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    return writeFileAtomically(path, bytes).ok();
}

void rememberRecentFile(Settings& settings, const std::string& path)
{
    auto& files = settings.recentFiles;
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > MaxRecentFiles)
        files.resize(MaxRecentFiles);
}

std::string settingsFolderFor(const std::string& programFolder)
{
    if (const char* dir = std::getenv("CUADRIVISTA_CONFIG_DIR"); dir && *dir)
        return withSlash(dir);
    const std::string program = withSlash(programFolder);
    if (!programFolder.empty() &&
        (exists(program + SettingsFileName) || ::access(program.c_str(), W_OK) == 0))
        return program;
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return withSlash(xdg) + "Cuadrivista/";
    const std::string home = homeFolder();
    if (home.empty())
        return program;
    return withSlash(home) + ".config/Cuadrivista/";
}

std::string settingsFolder()
{
    // The commands that only read and write work files run without a Qt application.
    return settingsFolderFor(QCoreApplication::instance()
                                 ? QCoreApplication::applicationDirPath().toStdString()
                                 : runningProgramFolder());
}

std::string settingsPath()
{
    return settingsFolder() + SettingsFileName;
}
