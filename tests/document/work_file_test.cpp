/*
 * Checks the work-file writer and loader against byte layouts spelled out independently here: the
 * current 1345-byte record and the previous 1071-byte one, whose fields from offset 424 on sit 274
 * bytes later in the current layout, after the icon field (tableColumns 974 becomes 1248, text 424
 * becomes 698). Grids built with createTable and direct field edits are saved through
 * writeWorkFile, reshaped or patched as bytes, and read back with loadWorkFileBytes. The tests
 * cover record order, placement by the row and column each record names, the cutting of text
 * fields, table values taken from the first record, refusals with their record number and byte
 * offset, and the effect of a load on the undo store.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian access written out here, independently of the code under test.
void put16(Bytes& b, std::size_t at, int v)
{
    // Keeps the low 16 bits, so a negative such as -3 is stored as FD FF.
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::size_t at, std::int64_t v)
{
    // Writes the low four bytes of v, lowest first: 0x00112233 becomes 33 22 11 00.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
int get16(const Bytes& b, std::size_t at)
{
    // Sign-extends through int16_t, so 0xFFFF reads back as -1 and compares equal to a negative
    // put16.
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

Bytes save(const TableGrid& grid)
{
    Bytes out;
    // Appends every piece in order, so the vector ends up holding the whole file.
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

// A table with a little of everything the editor can put into a cell.
void makeWorkedTable(TableGrid& grid, UndoStore& undo)
{
    createTable(grid, undo, *templateByName("h64")); // 12 rows, 17 columns
    // Table-level and per-cell thickness and paper colour are set to the same values, so the
    // table's values agree with every cell's.
    grid.lineThickness = 3;
    grid.paperColour = 0x00E0FFFF;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            grid.at(i, j).lineThickness = 3;
            grid.at(i, j).paperColour = 0x00E0FFFF;
        }

    // A three-cell horizontal merge: the first cell takes the right edge of the last, the other
    // two are marked absorbed, and text left in an absorbed cell must survive the round trip.
    for (int j = 3; j <= 5; ++j)
        grid.at(2, j).inTable = 1;
    grid.at(2, 3).right = grid.at(2, 5).right;
    grid.at(2, 4).merge = MergedLeft;
    grid.at(2, 5).merge = MergedLeft;
    assignCellText(grid.at(2, 4), u"stays in the absorbed cell");

    // A vertical merge: (4, 1) takes the bottom edge of (5, 1), which is marked merged up.
    grid.at(4, 1).inTable = grid.at(5, 1).inTable = 1;
    grid.at(4, 1).bottom = grid.at(5, 1).bottom;
    grid.at(5, 1).merge = MergedUp;

    // marked is the flag the shuffle test expects the load to clear; cancelled and selected must
    // come through.
    grid.at(7, 7).inTable = 1;
    grid.at(7, 7).cancelled = 1;
    grid.at(8, 8).inTable = 1;
    grid.at(8, 8).marked = 1;
    grid.at(9, 0).selected = 1;

    // Coordinates include a negative value and the largest int32, so the 32-bit fields must keep
    // their full range and sign.
    CellRecord& lines = grid.at(10, 10);
    lines.vertLineOn = lines.horzLineOn = 1;
    lines.vertLineX1 = 660;
    lines.vertLineY1 = 642;
    lines.vertLineX2 = 660;
    lines.vertLineY2 = 770;
    lines.horzLineX1 = -5;
    lines.horzLineY1 = 642;
    lines.horzLineX2 = 0x7FFFFFFF;
    lines.horzLineY2 = 642;

    // Values beyond the usual ones: a negative colour and font size, and every style flag on.
    CellRecord& odd = grid.at(1, 16);
    odd.inTable = 1;
    odd.backColour = -2;
    odd.bold = odd.italic = odd.underline = odd.strikeout = odd.leading = 1;
    odd.fontSize = -7;
    odd.alignment = AlignVerticalCentred;
    odd.numberFormat = 3;
    odd.numericText = 1;
    odd.fontName.fill('z'); // bytes after the terminator are kept as they are
    assignText(odd.fontName, "DejaVu Sans");
    // The picture and text arrays are first filled with non-zero bytes, so whatever lies past the
    // terminator must also survive save and load, since the shuffle test compares whole cells.
    odd.picture.fill('\x7F');
    assignText(odd.picture, "/home/ana/fotos/niña.jpg|16777215");
    assignText(odd.icon, "/usr/share/icons/a.ico");
    odd.text.fill(u'\xFFFF');
    // 272 characters plus a surrogate pair make 274 code units, one more than the 273 the text
    // field keeps before its terminator.
    std::u16string longText(272, u'\u00e9');
    longText += u"\U0001F600"; // a surrogate pair straddling the cut
    assignCellText(odd, longText);
    odd.reserved.fill('R');

    // 273 characters, the most the cutting test shows cellText returning from a field, so this
    // text fills the field to its limit.
    CellRecord& noTerminator = grid.at(11, 15);
    noTerminator.inTable = 1;
    std::u16string exact(273, u'\u4e2d');
    assignCellText(noTerminator, exact);
}

// A value copy of a grid's cells and table-level fields, taken before an operation so the grid can
// be compared with it afterwards.
struct GridCopy {
    GridCells cells;
    std::int16_t rows, columns, cellWidth, cellHeight, separation;
    std::int32_t lineThickness;
    Colour lineColour, paperColour;
};

GridCopy copyOf(const TableGrid& g)
{
    return {g.cells,      g.rows,          g.columns,    g.cellWidth,  g.cellHeight,
            g.separation, g.lineThickness, g.lineColour, g.paperColour};
}

// Checks the table-level fields one by one, for readable failures, and the cell arrays as a whole.
void expectSameGrid(const TableGrid& g, const GridCopy& c)
{
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.cellWidth, c.cellWidth);
    EXPECT_EQ(g.cellHeight, c.cellHeight);
    EXPECT_EQ(g.separation, c.separation);
    EXPECT_EQ(g.lineThickness, c.lineThickness);
    EXPECT_EQ(g.lineColour, c.lineColour);
    EXPECT_EQ(g.paperColour, c.paperColour);
    EXPECT_TRUE(g.cells == c.cells);
}

// Each test gets its own grid on the heap and its own undo store.
class WorkFileTest : public ::testing::Test {
  protected:
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
};

TEST_F(WorkFileTest, saving_writes_rows_outer_columns_inner_one_full_record_per_cell)
{
    // h16 gives 46 rows by 65 columns, so the file must be 2990 records of 1345 bytes.
    createTable(*grid, undo, *templateByName("h16"));
    const Bytes file = save(*grid);
    ASSERT_EQ(file.size(), 46u * 65u * 1345u);
    EXPECT_EQ(get16(file, 18), 0); // record 1: row 0, column 0
    EXPECT_EQ(get16(file, 16), 0);
    EXPECT_EQ(get16(file, 1345 + 18), 0); // record 2: row 0, column 1
    EXPECT_EQ(get16(file, 1345 + 16), 1);
    EXPECT_EQ(get16(file, 65 * 1345 + 18), 1); // record 66: row 1, column 0
    EXPECT_EQ(get16(file, 65 * 1345 + 16), 0);
    const std::size_t last = (46 * 65 - 1) * 1345;
    EXPECT_EQ(get16(file, last + 18), 45);
    EXPECT_EQ(get16(file, last + 16), 64);
    // Offset 8 holds the cell's right edge, here 2 + 65 * 16 = 1042.
    EXPECT_EQ(get16(file, last + 8), 2 + 65 * 16); // right of cell (45, 64)
    // workFileSize gives the byte count without writing, and must agree with the real save.
    EXPECT_EQ(workFileSize(*grid), file.size());
}

TEST_F(WorkFileTest, a_worked_table_comes_back_from_shuffled_records_unmarked_and_otherwise_whole)
{
    makeWorkedTable(*grid, undo);
    const GridCopy saved = copyOf(*grid);
    Bytes file = save(*grid);

    // Keep the first record first (it carries the table-level values) and shuffle the rest.
    const std::size_t count = file.size() / 1345;
    std::vector<std::size_t> order(count);
    for (std::size_t k = 0; k < count; ++k)
        order[k] = k;
    // The fixed seed makes the shuffle repeat; starting at begin() + 1 keeps record 0 in place.
    std::shuffle(order.begin() + 1, order.end(), std::mt19937(4));
    Bytes shuffled;
    for (std::size_t k : order)
        shuffled.insert(shuffled.end(), file.begin() + k * 1345, file.begin() + (k + 1) * 1345);

    auto loaded = std::make_unique<TableGrid>();
    UndoStore loadedUndo;
    // The target already holds a v16 table and a snapshot, so the test shows that the load
    // replaces both the cells and the undo history.
    createTable(*loaded, loadedUndo, *templateByName("v16"));
    takeSnapshot(loadedUndo, *loaded);
    int hookCalls = 0;
    // Installed after the first snapshot, so only snapshots taken from here on are counted.
    loadedUndo.onSnapshot = [&hookCalls] { ++hookCalls; };

    const WorkFileLoadResult result =
        loadWorkFileBytes(shuffled, WorkFileFormat::Current, *loaded, loadedUndo);
    ASSERT_TRUE(result.accepted());

    GridCopy expected = saved;
    // (8, 8) was the only marked cell, and the load clears it; GridSize is the row stride of the
    // cells array.
    expected.cells[8 * GridSize + 8].marked = 0;
    expectSameGrid(*loaded, expected);
    // An accepted load leaves the undo store empty: position 0, lastWritten -1, every level
    // cleared.
    EXPECT_EQ(loadedUndo.position, 0);
    EXPECT_EQ(loadedUndo.lastWritten, -1);
    for (const auto& level : loadedUndo.levels)
        EXPECT_TRUE(level.empty());
    // The single snapshot after the load must reach the hook, so the load kept onSnapshot while it
    // cleared the levels.
    takeSnapshot(loadedUndo, *loaded);
    EXPECT_EQ(hookCalls, 1) << "the undo hook survives a load";
}

TEST_F(WorkFileTest, the_largest_table_is_accepted_and_one_record_more_is_refused)
{
    createTable(*grid, undo, *templateByName("h16"));
    // 101 by 101, 10201 cells, is accepted; every cell is a copy of (0, 0) carrying its own
    // position and the full table size.
    grid->rows = grid->columns = 101;
    for (int i = 0; i < 101; ++i)
        for (int j = 0; j < 101; ++j) {
            CellRecord& c = grid->at(i, j);
            c = grid->at(0, 0);
            c.row = static_cast<std::int16_t>(i);
            c.column = static_cast<std::int16_t>(j);
            c.tableRows = c.tableColumns = 101;
            // left encodes the position as i * 1000 + j, so the checks below show each record
            // landed in its own cell: (37, 58) gives 37058.
            c.left = i * 1000 + j;
        }
    Bytes file = save(*grid);
    auto loaded = std::make_unique<TableGrid>();
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Current, *loaded, undo).accepted());
    EXPECT_EQ(loaded->rows, 101);
    EXPECT_EQ(loaded->at(100, 100).left, 100100);
    EXPECT_EQ(loaded->at(37, 58).left, 37058);

    // One more record makes 10202; the refusal names that record, counted from 1.
    file.insert(file.end(), file.begin(), file.begin() + 1345);
    const WorkFileLoadResult tooMany =
        loadWorkFileBytes(file, WorkFileFormat::Current, *loaded, undo);
    EXPECT_EQ(tooMany.refusal, WorkFileRefusal::TooManyRecords);
    EXPECT_EQ(tooMany.recordNumber, 10202u);
}

TEST_F(WorkFileTest, each_record_goes_to_the_cell_it_names_even_outside_the_table_size)
{
    createTable(*grid, undo, *templateByName("h64"));
    // A 2 by 2 table saved from an h64 grid: four records, with the table size set in the first.
    grid->rows = grid->columns = 2;
    grid->at(0, 0).tableRows = grid->at(0, 0).tableColumns = 2;
    Bytes file = save(*grid);
    // A third record naming cell (50, 60).
    file.insert(file.end(), file.begin(), file.begin() + 1345);
    // Index 4 is the appended record. It now names (50, 60), outside the 2 by 2 table but inside
    // the grid, and carries 4242 as its left edge at offset 0.
    put16(file, 4 * 1345 + 18, 50);
    put16(file, 4 * 1345 + 16, 60);
    put32(file, 4 * 1345 + 0, 4242);

    auto loaded = std::make_unique<TableGrid>();
    // An h64 table has a cell at (2, 0), so finding it zero after the load shows that the load
    // clears cells no record names.
    createTable(*loaded, undo, *templateByName("h64"));
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Current, *loaded, undo).accepted());
    // The table size still comes from the first record, not from the cells the records name.
    EXPECT_EQ(loaded->rows, 2);
    EXPECT_EQ(loaded->at(50, 60).left, 4242);
    EXPECT_EQ(loaded->at(50, 60).row, 50);
    EXPECT_EQ(loaded->at(2, 0), CellRecord{}) << "cells named by no record stay zero";
}

// A record of the earlier version, written field by field at the offsets that version used.
Bytes previousRecord(int row, int column, int rows, int columns)
{
    // Zero-filled, so each text field is terminated right after the string written into it.
    Bytes r(1071, 0);
    put32(r, 0, 10 + column * 24);
    put32(r, 4, 20 + row * 24);
    put32(r, 8, 34 + column * 24);
    put32(r, 12, 44 + row * 24);
    put16(r, 16, column);
    put16(r, 18, row);
    put32(r, 20, 0x00112233);
    put32(r, 24, 0x00445566);
    const std::string font = "Arial";
    std::copy(font.begin(), font.end(), r.begin() + 28);
    put16(r, 128, 12);
    put32(r, 130, 1); // bold
    put32(r, 146, 1); // leading
    const std::string picture = "C:\\fotos\\a.bmp|-2";
    std::copy(picture.begin(), picture.end(), r.begin() + 150);
    // A non-ASCII character plus the column digit makes each cell's text distinct: column 2 gives
    // Año 2.
    const std::u16string text = u"Año " + std::u16string(1, static_cast<char16_t>(u'0' + column));
    // Two bytes per UTF-16 unit from offset 424, the previous layout's text field.
    for (std::size_t i = 0; i < text.size(); ++i)
        put16(r, 424 + 2 * i, text[i]);
    put16(r, 972, 133);     // alignment
    put16(r, 974, columns); // tableColumns
    put16(r, 976, rows);    // tableRows
    put16(r, 978, 2);       // lineThickness
    put32(r, 980, 0x00C0C0C0);
    put32(r, 984, column == 2 ? 1 : 0); // merge
    put32(r, 988, 1);                   // marked, ignored
    put32(r, 992, row == 1 ? 1 : 0);    // cancelled
    put16(r, 996, 24);
    put16(r, 998, 24);
    put16(r, 1000, 1);
    put32(r, 1002, 0x00FFFFFF);
    put16(r, 1006, 4);
    put32(r, 1008, 1);
    r[1012] = 'q';
    r[1022] = 'Q';
    // Twelve 32-bit fields from selected to horzLineY2, ending exactly at 1071. Field k holds 1000
    // * (k + 1) + row * 10 + column, so for cell (1, 2) it holds 1000 * (k + 1) + 12.
    for (int k = 0; k < 12; ++k)
        put32(r, 1023 + 4 * k, 1000 * (k + 1) + row * 10 + column);
    return r;
}

TEST_F(WorkFileTest, previous_format_fields_land_in_their_current_places_with_an_empty_icon)
{
    Bytes file;
    for (int k = 5; k >= 0; --k) { // last cell first: the order must not matter
        const int row = k / 3, column = k % 3;
        const Bytes r = previousRecord(row, column, 2, 3);
        file.insert(file.end(), r.begin(), r.end());
    }
    // The first record carries the table-level values; make the others disagree.
    for (std::size_t k = 1; k < 6; ++k)
        put16(file, k * 1071 + 996, 99);
    // Writes 24 into the first record's cellWidth, the value the load must spread to every cell.
    put16(file, 996, 24);

    createTable(*grid, undo, *templateByName("h16"));
    // An icon set before the load must be gone afterwards, since the previous layout has no icon
    // field.
    assignText(grid->at(0, 0).icon, "old.ico");
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Previous, *grid, undo).accepted());

    EXPECT_EQ(grid->rows, 2);
    EXPECT_EQ(grid->columns, 3);
    EXPECT_EQ(grid->cellWidth, 24) << "taken from the first record, which names cell (1, 2)";
    EXPECT_EQ(grid->lineThickness, 2);
    EXPECT_EQ(grid->lineColour, 0x00C0C0C0);
    EXPECT_EQ(grid->paperColour, 0x00FFFFFF);

    const CellRecord& c = grid->at(1, 2);
    // previousRecord gave cell (1, 2) left 10 + 2 * 24 and bottom 44 + 1 * 24.
    EXPECT_EQ(c.left, 10 + 48);
    EXPECT_EQ(c.bottom, 44 + 24);
    EXPECT_EQ(c.column, 2);
    EXPECT_EQ(c.row, 1);
    EXPECT_EQ(c.backColour, 0x00112233);
    EXPECT_EQ(c.textColour, 0x00445566);
    EXPECT_EQ(readText(c.fontName), "Arial");
    EXPECT_EQ(c.fontSize, 12);
    EXPECT_EQ(c.bold, 1);
    EXPECT_EQ(c.italic, 0);
    EXPECT_EQ(c.leading, 1);
    EXPECT_EQ(readText(c.picture), "C:\\fotos\\a.bmp|-2");
    EXPECT_TRUE(std::all_of(c.icon.begin(), c.icon.end(), [](char b) { return b == 0; }));
    EXPECT_EQ(cellText(c), u"Año 2");
    EXPECT_EQ(c.alignment, 133);
    EXPECT_EQ(c.tableColumns, 3);
    EXPECT_EQ(c.tableRows, 2);
    EXPECT_EQ(c.lineThickness, 2);
    EXPECT_EQ(c.lineColour, 0x00C0C0C0);
    // merge was written as 1 only for column 2 and cancelled only for row 1; marked was 1 in every
    // record and is dropped.
    EXPECT_EQ(c.merge, 1);
    EXPECT_EQ(c.marked, 0);
    EXPECT_EQ(c.cancelled, 1);
    EXPECT_EQ(c.cellWidth, 24);
    EXPECT_EQ(c.cellHeight, 24);
    EXPECT_EQ(c.separation, 1);
    EXPECT_EQ(c.paperColour, 0x00FFFFFF);
    EXPECT_EQ(c.numberFormat, 4);
    EXPECT_EQ(c.numericText, 1);
    EXPECT_EQ(c.reserved[0], 'q');
    EXPECT_EQ(c.reserved[10], 'Q');
    // Listed in record order, so field k can be checked against the value previousRecord wrote at
    // 1023 + 4 * k.
    const std::int32_t lineFields[12] = {c.selected,   c.inTable,    c.vertLineOn, c.horzLineOn,
                                         c.vertLineX1, c.vertLineY1, c.vertLineX2, c.vertLineY2,
                                         c.horzLineX1, c.horzLineY1, c.horzLineX2, c.horzLineY2};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(lineFields[k], 1000 * (k + 1) + 12) << "field " << k << " after selected";

    EXPECT_EQ(cellText(grid->at(0, 0)), u"Año 0");
    // Every cell carries the table's values as the first record gives them: a cell keeping
    // its own would, once saved first, give the next load another table.
    EXPECT_EQ(grid->at(0, 0).cellWidth, 24);
    EXPECT_EQ(grid->at(0, 0).icon[0], 0);
}

// A line break is kept as one line feed: saved as the two bytes 0A 00 and read back as it
// was, and a text of 272 characters and a break fills the field without being cut.
TEST_F(WorkFileTest, line_breaks_in_a_text_are_saved_and_read_back_unchanged)
{
    // Cell (0, 1) gets 272 characters and a line feed, 273 units, which fills the field without a
    // cut.
    createTable(*grid, undo, *templateByName("h64"));
    grid->at(0, 0).inTable = 1;
    assignCellText(grid->at(0, 0), u"ab\ncd");
    grid->at(0, 1).inTable = 1;
    const std::u16string full = std::u16string(272, u'x') + u"\n";
    assignCellText(grid->at(0, 1), full);
    ASSERT_EQ(cellText(grid->at(0, 1)), full);

    const Bytes file = save(*grid);
    // The first record's text starts at 698 in the current layout.
    const std::size_t textAt = 698;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(get16(file, textAt + 2 * i), std::u16string(u"ab\ncd")[i]) << i;
    // The unit after the five text units is the terminator.
    EXPECT_EQ(get16(file, textAt + 10), 0);

    auto loaded = std::make_unique<TableGrid>();
    UndoStore loadedUndo;
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Current, *loaded, loadedUndo).accepted());
    EXPECT_EQ(cellText(loaded->at(0, 0)), u"ab\ncd");
    EXPECT_EQ(cellText(loaded->at(0, 1)), full);
    // Loading and saving again must give the first file byte for byte.
    EXPECT_EQ(save(*loaded), file);
}

TEST_F(WorkFileTest, text_fields_without_a_terminator_are_cut_to_their_size_less_one)
{
    for (const WorkFileFormat format : {WorkFileFormat::Current, WorkFileFormat::Previous}) {
        // Text starts at 424 in the previous layout and at 698 in the current one, after the icon
        // field.
        const bool previous = format == WorkFileFormat::Previous;
        const std::size_t textAt = previous ? 424 : 698;
        // A blank current record needs only a 1 by 1 table size to load; its icon field, bytes 424
        // to 697, is filled with 'i'.
        Bytes file = previous ? previousRecord(0, 0, 1, 1) : Bytes(1345, 0);
        if (!previous) {
            put16(file, 1248, 1);
            put16(file, 1250, 1);
            std::fill(file.begin() + 424, file.begin() + 698, 'i');
        }
        // Font name 28 to 127 (100 bytes), picture 150 to 423 (274 bytes) and all 274 text units
        // are filled, so no field holds a terminator.
        std::fill(file.begin() + 28, file.begin() + 128, 'f');
        std::fill(file.begin() + 150, file.begin() + 424, 'p');
        for (std::size_t i = 0; i < 274; ++i)
            put16(file, textAt + 2 * i, 0x4e2d);

        auto loaded = std::make_unique<TableGrid>();
        ASSERT_TRUE(loadWorkFileBytes(file, format, *loaded, undo).accepted());
        const CellRecord& c = loaded->at(0, 0);
        // Each field is cut to its size less one and its last slot becomes the terminator: 100
        // font bytes give 99 characters.
        EXPECT_EQ(readText(c.fontName), std::string(99, 'f'));
        EXPECT_EQ(c.fontName[99], 0);
        EXPECT_EQ(readText(c.picture), std::string(273, 'p'));
        EXPECT_EQ(c.picture[273], 0);
        // The previous layout has no icon field, so the icon stays empty there; in the current one
        // 274 'i' bytes give 273.
        EXPECT_EQ(readText(c.icon), previous ? std::string() : std::string(273, 'i'));
        EXPECT_EQ(c.icon[273], 0);
        EXPECT_EQ(cellText(c), std::u16string(273, u'\u4e2d'));
        EXPECT_EQ(c.text[273], 0);
    }
}

// One refusal: how the file is built, which format it is read as, and the refusal, record number
// counted from 1, and byte offset the loader must report.
struct RefusalCase {
    const char* name;
    WorkFileFormat format;
    std::function<Bytes()> file;
    WorkFileRefusal refusal;
    std::size_t recordNumber;
    std::size_t byteOffset;
};

// Blank current records of a rows by columns table, record k naming row k, column 0.
Bytes currentFile(int records, int rows = 3, int columns = 1)
{
    Bytes file(static_cast<std::size_t>(records) * 1345, 0);
    for (int k = 0; k < records; ++k) {
        put16(file, k * 1345 + 1248, columns);
        put16(file, k * 1345 + 1250, rows);
        put16(file, k * 1345 + 18, k);
    }
    return file;
}

// Previous-layout records of a records by 1 table, one per row.
Bytes previousFile(int records)
{
    Bytes file;
    for (int k = 0; k < records; ++k) {
        const Bytes r = previousRecord(k, 0, records, 1);
        file.insert(file.end(), r.begin(), r.end());
    }
    return file;
}

// Takes b by value and returns the patched copy, so a case can build its file in one expression.
Bytes with16(Bytes b, std::size_t at, int v)
{
    put16(b, at, v);
    return b;
}

// Three previous records are 3213 bytes, two whole current records and 523 over, so record 3 at 2
// * 1345 is refused; three current records are 4035 bytes, three previous records and 822 over, so
// record 4 at 3 * 1071. Size faults are reported at the field in record 1, index faults at the
// field in the record that holds it.
const RefusalCase refusalCases[] = {
    {"partial_record", WorkFileFormat::Current,
     [] {
         // Three whole records and one byte: the partial fourth is reported at its start, 3 *
         // 1345.
         Bytes b = currentFile(3);
         b.push_back(0);
         return b;
     },
     WorkFileRefusal::WrongLength, 4, 3 * 1345},
    {"previous_file_read_as_current", WorkFileFormat::Current, [] { return previousFile(3); },
     WorkFileRefusal::WrongLength, 3, 2 * 1345},
    {"current_file_read_as_previous", WorkFileFormat::Previous, [] { return currentFile(3); },
     WorkFileRefusal::WrongLength, 4, 3 * 1071},
    {"no_rows", WorkFileFormat::Current, [] { return with16(currentFile(3), 1250, 0); },
     WorkFileRefusal::BadTableSize, 1, 1250},
    {"negative_rows", WorkFileFormat::Current, [] { return with16(currentFile(3), 1250, -3); },
     WorkFileRefusal::BadTableSize, 1, 1250},
    {"columns_beyond_the_grid", WorkFileFormat::Current,
     [] { return with16(currentFile(3), 1248, 102); }, WorkFileRefusal::BadTableSize, 1, 1248},
    {"previous_rows_beyond_the_grid", WorkFileFormat::Previous,
     [] { return with16(previousFile(3), 976, 300); }, WorkFileRefusal::BadTableSize, 1, 976},
    {"previous_no_columns", WorkFileFormat::Previous,
     [] { return with16(previousFile(3), 974, 0); }, WorkFileRefusal::BadTableSize, 1, 974},
    {"row_beyond_the_grid", WorkFileFormat::Current,
     [] { return with16(currentFile(3), 2 * 1345 + 18, 101); }, WorkFileRefusal::BadCellIndex, 3,
     2 * 1345 + 18},
    {"negative_column", WorkFileFormat::Current,
     [] { return with16(currentFile(3), 1345 + 16, -1); }, WorkFileRefusal::BadCellIndex, 2,
     1345 + 16},
    {"first_record_column_beyond_the_grid", WorkFileFormat::Current,
     [] { return with16(currentFile(3), 16, 32767); }, WorkFileRefusal::BadCellIndex, 1, 16},
    {"previous_row_beyond_the_grid", WorkFileFormat::Previous,
     [] { return with16(previousFile(3), 1071 + 18, 200); }, WorkFileRefusal::BadCellIndex, 2,
     1071 + 18},
    {"more_records_than_the_grid_holds", WorkFileFormat::Previous,
     [] {
         // One real record padded with zeros to 10202 records; the refusal points at the start of
         // the last one, 10201 * 1071.
         Bytes b = previousFile(1);
         b.resize(1071 * 10202);
         return b;
     },
     WorkFileRefusal::TooManyRecords, 10202, 10201 * 1071},
};

TEST_F(WorkFileTest, refused_files_name_the_fault_and_leave_the_table_and_its_undo_history)
{
    // Two snapshots with a change between them give an undo history with content, so a refused
    // load that touched it would show.
    makeWorkedTable(*grid, undo);
    takeSnapshot(undo, *grid);
    assignCellText(grid->at(2, 3), u"after the first snapshot");
    takeSnapshot(undo, *grid);
    const GridCopy before = copyOf(*grid);
    const auto levelsBefore = undo.levels;
    const auto positionBefore = undo.position;
    const auto lastWrittenBefore = undo.lastWritten;

    // All cases share one grid and one undo store, so a case that changed either would also fail
    // every later case.
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(c.name);
        const WorkFileLoadResult result = loadWorkFileBytes(c.file(), c.format, *grid, undo);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.recordNumber, c.recordNumber);
        EXPECT_EQ(result.byteOffset, c.byteOffset);
        expectSameGrid(*grid, before);
        EXPECT_EQ(undo.position, positionBefore);
        EXPECT_EQ(undo.lastWritten, lastWrittenBefore);
        EXPECT_TRUE(undo.levels == levelsBefore);
    }
}

TEST_F(WorkFileTest, an_empty_file_is_accepted_and_changes_nothing)
{
    makeWorkedTable(*grid, undo);
    takeSnapshot(undo, *grid);
    const GridCopy before = copyOf(*grid);
    for (const WorkFileFormat format : {WorkFileFormat::Current, WorkFileFormat::Previous}) {
        // Accepted for both formats, but unlike the other accepted loads it leaves the undo store
        // as the one snapshot left it.
        EXPECT_TRUE(loadWorkFileBytes({}, format, *grid, undo).accepted());
        expectSameGrid(*grid, before);
        EXPECT_EQ(undo.position, 1);
        EXPECT_EQ(undo.lastWritten, 0);
    }
}

TEST_F(WorkFileTest,
       a_current_file_of_21_by_51_records_passes_the_length_test_of_the_previous_format)
{
    // Blank records, so that whatever the earlier layout finds at its row and column
    // offsets is a valid index.
    const Bytes file(21u * 51u * 1345u, 0);
    // 21 * 51 = 1071, so this length is also a whole number of 1071-byte records: 1345 of them.
    ASSERT_EQ(file.size() % 1071, 0u);

    const WorkFileLoadResult asPrevious =
        loadWorkFileBytes(file, WorkFileFormat::Previous, *grid, undo);
    // The length test passes, so the refusal must come from a later check.
    EXPECT_NE(asPrevious.refusal, WorkFileRefusal::WrongLength);
    // Decoded with the earlier layout, the table size comes from inside the empty cell text.
    EXPECT_EQ(asPrevious.refusal, WorkFileRefusal::BadTableSize);
    // Columns at 974 are reported, though the rows at 976 are zero too.
    EXPECT_EQ(asPrevious.byteOffset, 974u);

    // With the text chosen so that those bytes make a table size, the file is read that way.
    Bytes shaped = file;
    // 3 columns and 2 rows at the previous offsets; every chunk still names cell (0, 0), a valid
    // index.
    put16(shaped, 974, 3);
    put16(shaped, 976, 2);
    auto loaded = std::make_unique<TableGrid>();
    ASSERT_TRUE(loadWorkFileBytes(shaped, WorkFileFormat::Previous, *loaded, undo).accepted());
    EXPECT_EQ(loaded->rows, 2);
    EXPECT_EQ(loaded->columns, 3);
}

} // namespace
