/*
 * Keeps the marks made on boxes, by a dragged rectangle or by clicks that choose boxes one at a
 * time, along with the MarkSequence in EditingState that tells one box, a row or column, or a set
 * apart. selectRectangle and toggleChosenBox set cell marks and then rebuild that sequence.
 * BoxSelection keeps the order boxes were chosen in, and chosenBoxes reads it back.
 */
#include "document/box_selection.h"

#include "document/box_master.h"
#include "document/cell_marking.h"
#include "document/editing_state.h"
#include "document/table_grid.h"

#include <algorithm>
#include <utility>

namespace {

bool markable(const CellRecord& cell)
{
    return cell.inTable == 1 && cell.merge == NotMerged && cell.cancelled == 0;
}

// The marking a row or column of plain cells gets from clicks along it; anything else
// marked by a drag is a set, as Select all leaves one: Paste and Clear act on it, the
// merges and Copy refuse it.
MarkSequence sequenceFor(const TableGrid& grid, const CellRectangle& r, int marked)
{
    MarkSequence m;
    if (marked == 0)
        return m;
    const int count = (r.bottom - r.top + 1) * (r.right - r.left + 1);
    const bool line = r.top == r.bottom || r.left == r.right;
    bool plain = marked == count;
    // Plain means every cell of the rectangle was marked and none is the master of a merge
    // reaching right or down. A drag over row 2, columns 3 to 5, with three unmerged boxes gives
    // count 3, first cell (2, 3), across 1, down 0.
    for (int i = r.top; plain && i <= r.bottom; ++i)
        for (int j = r.left; plain && j <= r.right; ++j)
            plain = (j + 1 >= grid.columns || grid.at(i, j + 1).merge != MergedLeft) &&
                    (i + 1 >= grid.rows || grid.at(i + 1, j).merge != MergedUp);
    if (line && plain) {
        m.count = static_cast<std::int16_t>(count);
        m.firstRow = static_cast<std::int16_t>(r.top);
        m.firstColumn = static_cast<std::int16_t>(r.left);
        if (count > 1) {
            m.across = r.top == r.bottom ? 1 : 0;
            m.down = r.top == r.bottom ? 0 : 1;
        }
        return m;
    }
    // Count 2 with no first cell is how a set is recorded, whatever the number of marked cells.
    m.count = 2;
    return m;
}

void remarkSequence(EditingState& editing, const TableGrid& grid)
{
    std::vector<std::pair<int, int>> marked;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j)
            if (grid.at(i, j).marked != 0)
                marked.emplace_back(i, j);
    editing.marks = {};
    // One mark keeps its position; several become a set; none leaves the empty sequence.
    if (marked.size() == 1) {
        editing.marks.count = 1;
        editing.marks.firstRow = static_cast<std::int16_t>(marked.front().first);
        editing.marks.firstColumn = static_cast<std::int16_t>(marked.front().second);
    } else if (marked.size() > 1) {
        editing.marks.count = 2;
    }
}

} // namespace

void selectRectangle(EditingState& editing, TableGrid& grid, const CellRectangle& rectangle)
{
    CellRectangle r = rectangle;
    // The rectangle is clipped to the table; one lying wholly outside ends with top above bottom
    // or left past right, so nothing is marked and the marks stay reset.
    r.top = std::max(r.top, 0);
    r.left = std::max(r.left, 0);
    r.bottom = std::min<int>(r.bottom, std::min<int>(grid.rows, GridSize) - 1);
    r.right = std::min<int>(r.right, std::min<int>(grid.columns, GridSize) - 1);
    resetMarks(editing, grid);
    for (int i = 0; i < grid.rows && i < GridSize; ++i)
        for (int j = 0; j < grid.columns && j < GridSize; ++j)
            if (std::as_const(grid).at(i, j).selected != 0)
                grid.at(i, j).selected = 0;
    int marked = 0;
    for (int i = r.top; i <= r.bottom; ++i) {
        for (int j = r.left; j <= r.right; ++j) {
            CellRecord& cell = grid.at(i, j);
            // Free cells in the rectangle are selected rather than marked; absorbed or cancelled
            // table cells get neither.
            if (cell.inTable != 1) {
                cell.selected = 1;
            } else if (markable(cell)) {
                cell.marked = 1;
                ++marked;
            }
        }
    }
    if (r.top <= r.bottom && r.left <= r.right)
        editing.marks = sequenceFor(grid, r, marked);
}

void startPlainClick(EditingState& editing, TableGrid& grid, BoxSelection& boxes)
{
    // Marks left by chosen-box clicks are dropped only when several were chosen; the order is
    // forgotten either way.
    if (boxes.several)
        resetMarks(editing, grid);
    boxes = {};
}

void notePlainClick(const TableGrid& grid, BoxSelection& boxes, int row, int column)
{
    boxes = {};
    // The clicked cell starts the order only when it is already a marked table cell, so a later
    // toggle extends the choice from it.
    if (insideTable(grid, row, column) && grid.at(row, column).marked != 0 &&
        grid.at(row, column).inTable == 1)
        boxes.order.emplace_back(row, column);
}

bool toggleChosenBox(EditingState& editing, TableGrid& grid, BoxSelection& boxes, int row,
                     int column)
{
    if (!insideTable(grid, row, column))
        return false;
    // A click on any cell of a merged box acts on its master; the click is refused when the master
    // is not a markable box.
    const auto master = boxMaster(grid, row, column);
    if (!markable(std::as_const(grid).at(master.first, master.second)))
        return false;
    CellRecord& cell = grid.at(master.first, master.second);
    auto& order = boxes.order;
    // Removing first keeps each box in the order at most once; marking it again moves it to the
    // end.
    order.erase(std::remove(order.begin(), order.end(), master), order.end());
    if (cell.marked != 0) {
        cell.marked = 0;
    } else {
        cell.marked = 1;
        order.push_back(master);
    }
    boxes.several = true;
    remarkSequence(editing, grid);
    return true;
}

std::vector<std::pair<int, int>> chosenBoxes(const TableGrid& grid, const BoxSelection& boxes)
{
    std::vector<std::pair<int, int>> chosen;
    const auto isMarkedBox = [&](int i, int j) {
        return insideTable(grid, i, j) && grid.at(i, j).marked != 0 && markable(grid.at(i, j));
    };
    for (const auto& [i, j] : boxes.order)
        if (isMarkedBox(i, j) &&
            std::find(chosen.begin(), chosen.end(), std::make_pair(i, j)) == chosen.end())
            chosen.emplace_back(i, j);
    // Boxes marked some other way, such as by a drag, follow the clicked ones in reading order,
    // skipping any already taken.
    for (int i = 0; i < grid.rows && i < GridSize; ++i)
        for (int j = 0; j < grid.columns && j < GridSize; ++j)
            if (isMarkedBox(i, j) &&
                std::find(chosen.begin(), chosen.end(), std::make_pair(i, j)) == chosen.end())
                chosen.emplace_back(i, j);
    return chosen;
}
