/*
 * Builds the default favourite-colour palette and converts it to and from its file of fixed
 * 24-byte records. Each record holds four 32-bit edges, a 16-bit column and row, and a 32-bit
 * colour, at the offsets used by both encodePaletteEntry and decodePaletteEntry. encodePalette
 * writes the entries in row-major order. decodePalette instead places each record by the row and
 * column stored inside it, so the file's order does not matter when reading.
 */
#include "document/favourite_palette.h"

#include "document/le_bytes.h"

PaletteEntries defaultPalette()
{
    PaletteEntries entries{};
    for (int r = 0; r < PaletteRows; ++r) {
        for (int c = 0; c < PaletteColumns; ++c) {
            PaletteEntry& e = entries[r][c];
            // Neighbouring swatches share an edge. For example, row 1, column 2 gets left 51,
            // right 76, top 26 and bottom 51, and column 3 starts at left 76.
            e.left = PaletteCellSize * c + 1;
            e.right = PaletteCellSize * (c + 1) + 1;
            e.top = PaletteCellSize * r + 1;
            e.bottom = PaletteCellSize * (r + 1) + 1;
            e.column = static_cast<std::int16_t>(c);
            e.row = static_cast<std::int16_t>(r);
            e.colour = White;
        }
    }
    return entries;
}

void encodePaletteEntry(const PaletteEntry& entry, std::span<std::uint8_t, PaletteRecordSize> out)
{
    std::uint8_t* p = out.data();
    writeInt32(p + 0, entry.left);
    writeInt32(p + 4, entry.right);
    writeInt32(p + 8, entry.top);
    writeInt32(p + 12, entry.bottom);
    writeInt16(p + 16, entry.column);
    writeInt16(p + 18, entry.row);
    writeInt32(p + 20, entry.colour);
}

PaletteEntry decodePaletteEntry(std::span<const std::uint8_t, PaletteRecordSize> in)
{
    const std::uint8_t* p = in.data();
    PaletteEntry e;
    e.left = readInt32(p + 0);
    e.right = readInt32(p + 4);
    e.top = readInt32(p + 8);
    e.bottom = readInt32(p + 12);
    e.column = readInt16(p + 16);
    e.row = readInt16(p + 18);
    e.colour = readInt32(p + 20);
    return e;
}

std::vector<std::uint8_t> encodePalette(const PaletteEntries& entries)
{
    // The buffer is sized 24 × 13 × 10 = 3120 bytes, which the 130 records fill exactly.
    std::vector<std::uint8_t> bytes(PaletteFileSize);
    std::size_t offset = 0;
    for (const auto& row : entries) {
        for (const PaletteEntry& e : row) {
            encodePaletteEntry(e, std::span<std::uint8_t, PaletteRecordSize>(bytes.data() + offset,
                                                                             PaletteRecordSize));
            offset += PaletteRecordSize;
        }
    }
    return bytes;
}

PaletteEntries decodePalette(std::span<const std::uint8_t> bytes)
{
    // A swatch no record reaches still knows its own place: saved with row and column 0, it
    // would come back over the first swatch and take its colour.
    PaletteEntries entries{};
    for (int r = 0; r < PaletteRows; ++r) {
        for (int c = 0; c < PaletteColumns; ++c) {
            entries[r][c].row = static_cast<std::int16_t>(r);
            entries[r][c].column = static_cast<std::int16_t>(c);
        }
    }
    // Integer division drops a partial record. For example, 50 bytes give 2 records, and the last
    // 2 bytes are ignored.
    const std::size_t records = bytes.size() / PaletteRecordSize;
    for (std::size_t n = 0; n < records; ++n) {
        const PaletteEntry e = decodePaletteEntry(std::span<const std::uint8_t, PaletteRecordSize>(
            bytes.data() + n * PaletteRecordSize, PaletteRecordSize));
        // The range check keeps the stored row and column from indexing outside the array. When
        // two records name the same swatch, the later one wins.
        if (e.row >= 0 && e.row < PaletteRows && e.column >= 0 && e.column < PaletteColumns)
            entries[e.row][e.column] = e;
    }
    return entries;
}
