/*
 * Loads, saves and deletes the favourite-colour palette kept in a file beside the settings file.
 * The byte format is left to encodePalette and decodePalette.
 */
#include "platform/favourite_colours_file.h"

#include "platform/file_read.h"
#include "platform/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Far more than the 3120 bytes we write; a larger file is not ours and is read as empty.
constexpr std::size_t MaxPaletteFileBytes = 1024 * 1024;

bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

std::string favouriteColoursPath()
{
    return settingsFolder() + FavouriteColoursFileName;
}

PaletteEntries loadFavouriteColours(const std::string& path)
{
    // A missing path gives the default palette. A path that exists but fails to read, or is larger
    // than 1 MiB, gives an empty PaletteEntries instead.
    if (!pathExists(path))
        return defaultPalette();
    const FileReadResult read = readWholeFile(path, MaxPaletteFileBytes);
    if (read.error != FileReadError::None)
        return PaletteEntries{};
    return decodePalette(std::span<const std::uint8_t>(read.bytes.data(), read.bytes.size()));
}

FileWriteResult saveFavouriteColours(const std::string& path, const PaletteEntries& entries)
{
    const std::vector<std::uint8_t> bytes = encodePalette(entries);
    // Written through writeFileAtomically with its default FileSync::ToDisk.
    return writeFileAtomically(path, std::span<const std::uint8_t>(bytes));
}

void deleteFavouriteColours(const std::string& path)
{
    // The result of remove is dropped, so a file that cannot be removed stays without any report.
    std::remove(path.c_str());
}
