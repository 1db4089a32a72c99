#pragma once

#include "document/favourite_palette.h"
#include "platform/atomic_file.h"

#include <string>

constexpr const char* FavouriteColoursFileName = "Mis Colores.log";

// Beside the settings file.
std::string favouriteColoursPath();

// The palette kept in the file; the default white palette when there is no file. A file that
// cannot be read gives swatches that are all zero, as if it held no records.
PaletteEntries loadFavouriteColours(const std::string& path);

// Replaces the file as a whole: a failed save leaves the previous palette in place.
FileWriteResult saveFavouriteColours(const std::string& path, const PaletteEntries& entries);

// Errors are ignored: a missing file is already what is wanted.
void deleteFavouriteColours(const std::string& path);
