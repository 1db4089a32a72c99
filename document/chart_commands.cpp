/*
 * Editing commands on the table grid: flipping a free cell's selection, turning selected cells
 * into table cells, and drawing a connector line between two selected cells. The selection lives
 * in each cell's selected flag. toggleSelection sets it, and both create commands read it, take an
 * undo snapshot before changing anything, and end with every cell unselected.
 */
#include "document/chart_commands.h"

#include "document/cell_marking.h"
#include "document/table_grid.h"
#include "document/undo_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Geometry may come from a work file, so the far end is summed in 64 bits and kept within
// what the record can hold.
std::int32_t lineEnd(std::int32_t start, int cells, int cellSize, int separation)
{
    // Example: start 100, three cells of width 20 with separation 2 gives 100 + 3 * 22 = 166. The
    // product and the sum could leave the 32-bit range before the clamp.
    const std::int64_t end = static_cast<std::int64_t>(start) +
                             static_cast<std::int64_t>(cells) * (cellSize + separation);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        end, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t oneBefore(std::int32_t edge)
{
    // Keeps the line one pixel outside the cell, without wrapping round when the edge is already
    // the smallest value.
    return edge == std::numeric_limits<std::int32_t>::min() ? edge : edge - 1;
}

void clearSelections(TableGrid& grid)
{
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            grid.at(r, c).selected = 0;
}

} // namespace

bool toggleSelection(TableGrid& grid, int row, int column)
{
    if (!insideTable(grid, row, column))
        return false;
    CellRecord& cell = grid.at(row, column);
    // A cell already in the table cannot be selected, so only free cells reach the create
    // commands.
    if (cell.inTable != 0)
        return false;
    cell.selected = cell.selected != 0 ? 0 : 1;
    return true;
}

int createTableCells(TableGrid& grid, UndoStore& undo)
{
    takeSnapshot(undo, grid);
    int created = 0;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            CellRecord& cell = grid.at(r, c);
            if (cell.selected == 0)
                continue;
            cell.selected = 0;
            // A selected cell that is already a table cell is still deselected but not counted.
            if (cell.inTable != 1)
                ++created;
            cell.inTable = 1;
        }
    }
    return created;
}

bool createLine(TableGrid& grid, UndoStore& undo)
{
    // The snapshot is taken even when no line is drawn, as with one, three or diagonally placed
    // selected cells.
    takeSnapshot(undo, grid);
    int selectedCount = 0;
    int firstRow = 0, firstColumn = 0, secondRow = 0, secondColumn = 0;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            if (grid.at(r, c).selected == 0)
                continue;
            ++selectedCount;
            if (selectedCount == 1) {
                firstRow = r;
                firstColumn = c;
            } else if (selectedCount == 2) {
                secondRow = r;
                secondColumn = c;
            }
        }
    }

    bool drawn = false;
    if (selectedCount == 2) {
        CellRecord& first = grid.at(firstRow, firstColumn);
        // Both end cells count, so two neighbouring cells span two cells. The first cell's width
        // and height are used for every cell spanned.
        const int cellsAcross = 1 + std::abs(secondColumn - firstColumn);
        const int cellsDown = 1 + std::abs(secondRow - firstRow);
        if (secondRow == firstRow) {
            first.horzLineX1 = first.left;
            first.horzLineY1 = oneBefore(first.top);
            first.horzLineX2 = lineEnd(first.left, cellsAcross, first.cellWidth, grid.separation);
            first.horzLineY2 = oneBefore(first.top);
            first.horzLineOn = 1;
            drawn = true;
        } else if (secondColumn == firstColumn) {
            first.vertLineX1 = oneBefore(first.left);
            first.vertLineY1 = first.top;
            first.vertLineX2 = oneBefore(first.left);
            first.vertLineY2 = lineEnd(first.top, cellsDown, first.cellHeight, grid.separation);
            first.vertLineOn = 1;
            drawn = true;
        }
    }
    clearSelections(grid);
    return drawn;
}
