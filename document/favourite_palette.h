#pragma once

#include "document/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One swatch of the favourite colours, and one 24-byte record of their file. The geometry is
// in palette pixels and is what the swatch is drawn with.
struct PaletteEntry {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int16_t column = 0;
    std::int16_t row = 0;
    Colour colour = 0;

    bool operator==(const PaletteEntry&) const = default;
};

constexpr int PaletteColumns = 13;
constexpr int PaletteRows = 10;
constexpr int PaletteCellSize = 25;
// Swatches are drawn this far in from their entry's top-left corner, leaving a white gap.
constexpr int SwatchGap = 3;
constexpr std::size_t PaletteRecordSize = 24;
constexpr std::size_t PaletteFileSize = PaletteRecordSize * PaletteColumns * PaletteRows;

// The swatches in use, by row and column.
using PaletteEntries = std::array<std::array<PaletteEntry, PaletteColumns>, PaletteRows>;

// 130 white swatches on the regular 25-pixel grid.
PaletteEntries defaultPalette();

void encodePaletteEntry(const PaletteEntry& entry, std::span<std::uint8_t, PaletteRecordSize> out);
PaletteEntry decodePaletteEntry(std::span<const std::uint8_t, PaletteRecordSize> in);

// The file's bytes: every entry, row by row and column by column within a row.
std::vector<std::uint8_t> encodePalette(const PaletteEntries& entries);

// Each whole record goes to the row and column written in it, whatever the order of the
// records; a record naming a swatch outside the palette is ignored, and so is a partial
// record at the end. Swatches no record reaches are all zero but for their row and column.
PaletteEntries decodePalette(std::span<const std::uint8_t> bytes);
