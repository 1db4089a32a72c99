#include "bench/startup_fixtures.h"

#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <fstream>
#include <memory>
#include <string>

namespace {

std::u16string toU16(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// A box of four cells across, merged as "Merge Cells Horizontal" does: the first holds the
// text and the right edge of the last, the other three are absorbed into it.
void placeBox(TableGrid& grid, int row, int column, const std::string& text)
{
    CellRecord& master = grid.at(row, column);
    master.right = grid.at(row, column + 3).right;
    master.inTable = 1;
    master.alignment = AlignCentred;
    master.backColour = 0xF0E0D0;
    assignCellText(master, toU16(text));
    for (int k = 1; k < 4; ++k) {
        CellRecord& absorbed = grid.at(row, column + k);
        absorbed.inTable = 1;
        absorbed.merge = MergedLeft;
    }
}

// The lines "Create line" draws between two cells of one row or one column: along the top
// edge of the row, or along the left edge of the column, stored in the first cell.
void horizontalLine(TableGrid& grid, int row, int fromColumn, int toColumn)
{
    CellRecord& c = grid.at(row, fromColumn);
    c.horzLineOn = 1;
    c.horzLineX1 = c.left;
    c.horzLineY1 = c.top - 1;
    c.horzLineX2 = c.left + (toColumn - fromColumn) * (grid.cellWidth + grid.separation);
    c.horzLineY2 = c.top - 1;
}

void verticalLine(TableGrid& grid, int column, int fromRow, int toRow)
{
    CellRecord& c = grid.at(fromRow, column);
    c.vertLineOn = 1;
    c.vertLineX1 = c.left - 1;
    c.vertLineY1 = c.top;
    c.vertLineX2 = c.left - 1;
    c.vertLineY2 = c.top + (toRow - fromRow) * (grid.cellHeight + grid.separation);
}

} // namespace

void makeFullTextTable(TableGrid& grid, UndoStore& undo)
{
    createTable(grid, undo, *templateByName("h16"));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            CellRecord& cell = grid.at(r, c);
            cell.inTable = 1;
            assignCellText(cell, toU16(std::to_string(r) + " " + std::to_string(c) + " ab"));
        }
}

void makeChart(TableGrid& grid, UndoStore& undo)
{
    createTable(grid, undo, *templateByName("h24"));
    constexpr int departments[] = {1, 10, 19, 28, 37};
    placeBox(grid, 1, 20, "Director");
    verticalLine(grid, 22, 2, 3);
    horizontalLine(grid, 3, departments[0] + 2, departments[4] + 2);
    for (int d = 0; d < 5; ++d) {
        const int column = departments[d];
        verticalLine(grid, column + 2, 3, 5);
        placeBox(grid, 5, column, "Area " + std::to_string(d + 1));
        verticalLine(grid, column, 6, 16);
        for (int p = 0; p < 5; ++p) {
            const int row = 8 + 2 * p;
            horizontalLine(grid, row, column, column + 1);
            placeBox(grid, row, column + 1,
                     "Person " + std::to_string(d + 1) + "." + std::to_string(p + 1));
        }
    }
}

void writeTableFile(const std::filesystem::path& path, void (*make)(TableGrid&, UndoStore&))
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    make(*grid, undo);
    std::ofstream out(path, std::ios::binary);
    writeWorkFile(*grid, [&out](std::span<const std::uint8_t> bytes) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    });
}
