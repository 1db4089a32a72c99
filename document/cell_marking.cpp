/*
 * Keeps the marking sequence of cell clicks. markCell checks the place, unmarks a cell that is
 * already marked, or lets acceptClick decide whether the click extends the run. The sequence in
 * EditingState holds the first cell, the count, the direction set by the second click and the
 * spans found at that click, and each later click is compared with these.
 */
#include "document/cell_marking.h"

#include "document/editing_state.h"
#include "document/table_grid.h"

namespace {

bool markable(const CellRecord& cell)
{
    return cell.inTable == 1 && cell.merge == NotMerged && cell.cancelled == 0;
}

// Advances the sequence by one click and tells whether the click may join it.
bool acceptClick(EditingState& editing, const TableGrid& grid, int row, int column)
{
    MarkSequence& m = editing.marks;
    // Counted before any check, so count is this click's number: 1 for the first click.
    ++m.count;
    if (m.count == 1) {
        m.firstRow = static_cast<std::int16_t>(row);
        m.firstColumn = static_cast<std::int16_t>(column);
        return true;
    }
    // The second click fixes the direction: the same column means down, the same row means across.
    // A diagonal click sets neither direction, so it fails inLine below.
    if (m.count == 2 && m.across == 0 && m.down == 0) {
        if (column == m.firstColumn)
            m.down = 1;
        else if (row == m.firstRow)
            m.across = 1;
    }
    // The click must land right after the last one. With the first cell at (1,2) going across,
    // click 3 must be (1,4).
    const bool inLine =
        (m.across != 0 && row == m.firstRow && column == m.firstColumn + m.count - 1) ||
        (m.down != 0 && column == m.firstColumn && row == m.firstRow + m.count - 1);
    // A click out of line ends the sequence, so its spans would never be looked at.
    if (!inLine)
        return false;

    CellSpans& spans = editing.spans;
    computeSpans(grid, grid.rows, grid.columns, spans);
    // The second cell's spans become the reference that every later cell must match.
    if (m.count == 2) {
        m.refAcross = static_cast<std::int16_t>(spans.acrossOf(row, column));
        m.refDown = static_cast<std::int16_t>(spans.downOf(row, column));
    }
    const auto sameSpans = [&](int r, int c) {
        return spans.acrossOf(r, c) == m.refAcross && spans.downOf(r, c) == m.refDown;
    };
    // The cell just before this click must match too, so at click 2 the first cell is held to the
    // second cell's spans.
    const int previousRow = m.across != 0 ? row : row - 1;
    const int previousColumn = m.across != 0 ? column - 1 : column;
    return sameSpans(previousRow, previousColumn) && sameSpans(row, column);
}

} // namespace

bool insideTable(const TableGrid& grid, int row, int column)
{
    return insideGrid(row, column) && row < grid.rows && column < grid.columns;
}

void resetMarks(EditingState& editing, TableGrid& grid)
{
    editing.marks = {};
    // Also bounded by GridSize, so a table size larger than the grid never walks past its records.
    for (int r = 0; r < grid.rows && r < GridSize; ++r)
        for (int c = 0; c < grid.columns && c < GridSize; ++c)
            grid.at(r, c).marked = 0;
}

MarkResult markCell(EditingState& editing, TableGrid& grid, int row, int column)
{
    if (!insideTable(grid, row, column))
        return MarkResult::OutsideTable;
    CellRecord& cell = grid.at(row, column);
    // Any non-zero flag is drawn as marked, so a click on it is what unmarks it.
    if (cell.marked != 0) {
        cell.marked = 0;
        editing.marks = {};
        return MarkResult::Unmarked;
    }
    // The count advances even for a cell that cannot be marked, but a false result from either
    // check drops every mark.
    if (acceptClick(editing, grid, row, column) && markable(cell)) {
        cell.marked = 1;
        return MarkResult::Marked;
    }
    resetMarks(editing, grid);
    return MarkResult::Dropped;
}
