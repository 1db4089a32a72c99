/*
 * Decides which cells are boxes and walks them in reading order: isBox asks that a cell lie inside
 * the table and be an unmerged, uncancelled table cell, and nextBox steps through positions
 * numbered row by row, asking isBox of each.
 */
#include "document/box_order.h"

#include "document/cell_marking.h"
#include "document/cell_record.h"

#include <algorithm>

bool isBox(const TableGrid& grid, int row, int column)
{
    if (!insideTable(grid, row, column))
        return false;
    const CellRecord& cell = grid.at(row, column);
    return cell.inTable == 1 && cell.merge == NotMerged && cell.cancelled == 0;
}

std::optional<std::pair<int, int>> nextBox(const TableGrid& grid,
                                           std::optional<std::pair<int, int>> from, bool forward)
{
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    const int count = rows * columns;
    if (count == 0)
        return std::nullopt;
    // Positions in reading order; a start outside the table counts from the nearest end.
    int start = forward ? -1 : count;
    if (from) {
        const int row = std::clamp(from->first, 0, rows - 1);
        const int column = std::clamp(from->second, 0, columns - 1);
        start = row * columns + column;
    }
    for (int step = 1; step <= count; ++step) {
        // The double modulo keeps the position in range when going back: with count 12 and start
        // 0, step 1 gives -1, and (-1 % 12 + 12) % 12 is 11, the last cell.
        const int at = ((forward ? start + step : start - step) % count + count) % count;
        if (isBox(grid, at / columns, at % columns))
            return std::make_pair(at / columns, at % columns);
    }
    return std::nullopt;
}
