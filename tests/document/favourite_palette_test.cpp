/*
 * Tests the palette's byte form, with encodePalette turning a PaletteEntries grid into a run of
 * 24-byte records and decodePalette reading them back into a grid indexed by row, then column. The
 * record helper builds one record by hand in the layout the tests expect: four 32-bit bounds, a
 * 16-bit column and row, then a 32-bit colour, all least significant byte first. The tests cover
 * the default file's size and its first and last records, and placement by each record's own
 * column and row. They also cover dropping stray or partial records, and round trips through
 * encode and decode.
 */
#include "document/favourite_palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the 24 bytes of one record: 4 + 4 + 4 + 4 + 2 + 2 + 4.
std::vector<std::uint8_t> record(std::int32_t left, std::int32_t right, std::int32_t top,
                                 std::int32_t bottom, std::int16_t column, std::int16_t row,
                                 Colour colour)
{
    std::vector<std::uint8_t> bytes;
    // Appends the low size bytes of v, least significant first. For example 26 with size 4 gives
    // 0x1A, 0, 0, 0.
    auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(left), 4);
    put(static_cast<std::uint32_t>(right), 4);
    put(static_cast<std::uint32_t>(top), 4);
    put(static_cast<std::uint32_t>(bottom), 4);
    // The 16-bit cast keeps only the column's two bytes, so a column of -1 is written as 0xFF,
    // 0xFF.
    put(static_cast<std::uint16_t>(column), 2);
    put(static_cast<std::uint16_t>(row), 2);
    put(static_cast<std::uint32_t>(colour), 4);
    return bytes;
}

TEST(FavouritePalette, the_default_palette_file_starts_with_the_known_record)
{
    const std::vector<std::uint8_t> bytes = encodePalette(defaultPalette());
    // 3120 bytes is 130 records of 24 bytes, one for each swatch of the 10 rows by 13 columns
    // whose last record is row 9, column 12.
    ASSERT_EQ(bytes.size(), 3120u);
    const std::vector<std::uint8_t> first{0x01, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00,
                                          0x01, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00};
    // The first 24 bytes are the whole first record, compared byte for byte.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 24), first);
    // The last record is row 9, column 12.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 24, bytes.end()),
              record(301, 326, 226, 251, 12, 9, 0xFFFFFF));
}

// The file lists the cells (9,12), (0,0) and (2,3) out of order. Each must land in the cell named
// by its own row and column fields, not by its position in the file.
TEST(FavouritePalette, records_load_into_their_own_row_and_column_in_any_order)
{
    std::vector<std::uint8_t> bytes;
    for (const auto& r : {record(7, 8, 9, 10, 12, 9, 0x0000FF), record(1, 2, 3, 4, 0, 0, 0x00FF00),
                          record(5, 6, 7, 8, 3, 2, 0xFF0000)})
        bytes.insert(bytes.end(), r.begin(), r.end());
    const PaletteEntries entries = decodePalette(bytes);
    EXPECT_EQ(entries[9][12], (PaletteEntry{7, 8, 9, 10, 12, 9, 0x0000FF}));
    EXPECT_EQ(entries[0][0], (PaletteEntry{1, 2, 3, 4, 0, 0, 0x00FF00}));
    EXPECT_EQ(entries[2][3], (PaletteEntry{5, 6, 7, 8, 3, 2, 0xFF0000}));
    // An unreached swatch still carries its own column and row, with zero bounds and zero colour.
    EXPECT_EQ(entries[0][1], (PaletteEntry{0, 0, 0, 0, 1, 0, 0}))
        << "swatches no record reaches are zero but keep their place";
}

TEST(FavouritePalette, a_file_with_fewer_records_keeps_its_swatches_through_a_save)
{
    const std::vector<std::uint8_t> one = record(1, 26, 1, 26, 0, 0, 0x0000FF);
    // The one-record file is decoded into a full grid, saved as all 130 records and decoded again.
    // The swatches it lacked come back as zero entries that still hold their coordinates.
    const PaletteEntries reloaded = decodePalette(encodePalette(decodePalette(one)));
    EXPECT_EQ(reloaded[0][0], (PaletteEntry{1, 26, 1, 26, 0, 0, 0x0000FF}));
    EXPECT_EQ(reloaded[9][12], (PaletteEntry{0, 0, 0, 0, 12, 9, 0}));
}

TEST(FavouritePalette, records_outside_the_palette_and_a_partial_record_are_ignored)
{
    std::vector<std::uint8_t> bytes;
    // Column 13 and row 10 are one past the 13 by 10 palette, and column -1 and row 50 are further
    // outside. Only the record for (5,5) may land.
    for (const auto& r : {record(1, 1, 1, 1, 13, 0, 0x123456), record(1, 1, 1, 1, 0, 10, 0x123456),
                          record(1, 1, 1, 1, -1, 0, 0x123456), record(1, 1, 1, 1, 0, 50, 0x123456),
                          record(1, 1, 1, 1, 5, 5, 0x00AA00)})
        bytes.insert(bytes.end(), r.begin(), r.end());
    const std::vector<std::uint8_t> partial = record(1, 1, 1, 1, 6, 6, 0x0000AA);
    // Only 23 of the record's 24 bytes are appended, so this trailing piece must not reach cell
    // (6,6).
    bytes.insert(bytes.end(), partial.begin(), partial.begin() + 23);

    const PaletteEntries entries = decodePalette(bytes);
    for (int r = 0; r < PaletteRows; ++r) {
        for (int c = 0; c < PaletteColumns; ++c) {
            const PaletteEntry expected =
                r == 5 && c == 5
                    ? PaletteEntry{1, 1, 1, 1, 5, 5, 0x00AA00}
                    : PaletteEntry{
                          0, 0, 0, 0, static_cast<std::int16_t>(c), static_cast<std::int16_t>(r),
                          0};
            EXPECT_EQ(entries[r][c], expected) << r << "," << c;
        }
    }
}

TEST(FavouritePalette, saving_and_loading_give_the_palette_back)
{
    PaletteEntries palette = defaultPalette();
    // Changing one colour and setting a negative left bound checks that both survive the round
    // trip unchanged.
    palette[4][7].colour = 0x336699;
    palette[9][0].left = -5;
    EXPECT_EQ(decodePalette(encodePalette(palette)), palette);
}

} // namespace
