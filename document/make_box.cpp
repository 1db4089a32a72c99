/*
 * Checks whether the chosen cells can become one box and merges them when they can.
 * makeBoxRectangle takes the bounding rectangle of every selected or marked cell. It then scans
 * that rectangle for boxes cut or whole, cancelled cells, unchosen cells, cells of another size
 * and connector lines. makeBox reads through const access, which sets no touch marks, and writes
 * only after the check passes.
 */
#include "document/make_box.h"

#include "document/box_master.h"
#include "document/box_writes.h"
#include "document/cell_marking.h"
#include "document/cell_spans.h"
#include "document/chart_connector_nets.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/undo_store.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

bool chosen(const CellRecord& cell)
{
    return cell.selected != 0 || cell.marked != 0;
}

bool carriesLine(const CellRecord& cell)
{
    return cell.inTable != 1 && (cell.vertLineOn == 1 || cell.horzLineOn == 1);
}

bool sameSize(const CellRecord& a, const CellRecord& b)
{
    // Edge differences are taken in 64 bits so they cannot wrap, and the stored cell width and
    // height must match as well.
    return std::int64_t{a.right} - a.left == std::int64_t{b.right} - b.left &&
           std::int64_t{a.bottom} - a.top == std::int64_t{b.bottom} - b.top &&
           a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight;
}

// A connector drawn through the inside of the rectangle (along its border is how lines meet
// a box, and allowed). Pixels as the painter draws them, the far ends excluded.
bool lineThrough(const TableGrid& grid, const CellRectangle& r)
{
    // Each edge adds one separation for every row or column before it, plus the origin. For
    // example, left 32 in column 2 with separation 1 gives 36.
    const std::int64_t s = grid.separation;
    const std::int64_t left = grid.at(r.top, r.left).left + r.left * s + TableOrigin;
    const std::int64_t top = grid.at(r.top, r.left).top + r.top * s + TableOrigin;
    const std::int64_t right = grid.at(r.bottom, r.right).right + r.right * s + TableOrigin;
    const std::int64_t bottom = grid.at(r.bottom, r.right).bottom + r.bottom * s + TableOrigin;
    for (const ChartConnector& line : chartConnectorNets(grid).lines) {
        // A line must overlap the rectangle by more than one pixel in each direction. A vertical
        // line must also sit right of the left edge, so lines running along the border pass.
        const bool across = line.x1 < right - 1 && line.x2 > left + 1;
        const bool down = line.y1 < bottom - 1 && line.y2 > top + 1;
        if (line.vertical && across && down && line.x1 > left && line.x1 < right - 1)
            return true;
        if (!line.vertical && across && down && line.y1 > top && line.y1 < bottom - 1)
            return true;
    }
    return false;
}

} // namespace

MakeBoxRefusal makeBoxRectangle(const TableGrid& grid, CellRectangle& rectangle)
{
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    // Starts inverted, so the first chosen cell sets all four edges. Bottom stays -1 when nothing
    // is chosen.
    CellRectangle r{rows, columns, -1, -1};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            if (chosen(grid.at(i, j))) {
                r.top = std::min(r.top, i);
                r.left = std::min(r.left, j);
                r.bottom = std::max(r.bottom, i);
                r.right = std::max(r.right, j);
            }
    if (r.bottom < 0)
        return MakeBoxRefusal::NoRectangle;
    rectangle = r;
    // A box chosen alone is marked on its master only: it is one box already.
    if (r.top == r.bottom && r.left == r.right && grid.at(r.top, r.left).inTable == 1 &&
        grid.at(r.top, r.left).merge == NotMerged && grid.at(r.top, r.left).cancelled == 0)
        return MakeBoxRefusal::None;

    auto spans = std::make_unique<CellSpans>();
    computeSpans(grid, rows, columns, *spans);
    bool wholeBox = false, cancelled = false, hole = false, sizes = false, line = false;
    const CellRecord& first = grid.at(r.top, r.left);
    for (int i = r.top; i <= r.bottom; ++i) {
        for (int j = r.left; j <= r.right; ++j) {
            const CellRecord& cell = grid.at(i, j);
            if (cell.inTable == 1 &&
                (cell.merge != NotMerged || spans->acrossOf(i, j) > 0 || spans->downOf(i, j) > 0)) {
                // A box met inside is allowed only when its master and its full span fit. For
                // example, a master at (2,3) spanning 1 down, in a rectangle ending at row 2,
                // reaches row 3 and is refused.
                const auto [mi, mj] = boxMaster(grid, i, j);
                const bool inside = mi >= r.top && mj >= r.left &&
                                    mi + spans->downOf(mi, mj) <= r.bottom &&
                                    mj + spans->acrossOf(mi, mj) <= r.right;
                if (!inside)
                    return MakeBoxRefusal::CrossesBox;
                wholeBox = true;
                continue;
            }
            cancelled = cancelled || cell.cancelled != 0;
            hole = hole || !chosen(cell);
            sizes = sizes || !sameSize(cell, first);
            line = line || carriesLine(cell);
        }
    }
    // Refusals rank in this order, so a rectangle with both a hole and a cancelled cell reports
    // the cancelled cell. The connector scan runs only when everything else passes.
    if (wholeBox)
        return MakeBoxRefusal::DifferentSizes;
    if (cancelled)
        return MakeBoxRefusal::CancelledCell;
    if (hole)
        return MakeBoxRefusal::NoRectangle;
    if (sizes)
        return MakeBoxRefusal::DifferentSizes;
    if (line || lineThrough(grid, r))
        return MakeBoxRefusal::CrossesLine;
    return MakeBoxRefusal::None;
}

MakeBoxOutcome makeBox(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    CellRectangle r;
    const MakeBoxRefusal refusal = makeBoxRectangle(std::as_const(grid), r);
    if (refusal != MakeBoxRefusal::None)
        return {refusal, false};
    // One table cell is a box already.
    if (r.top == r.bottom && r.left == r.right &&
        std::as_const(grid).at(r.top, r.left).inTable == 1)
        return {};
    // The snapshot comes before every write, so it holds the cells as they were. A single table
    // cell returned earlier, with no snapshot taken.
    takeSnapshot(undo, grid);
    for (int i = r.top; i <= r.bottom; ++i)
        for (int j = r.left; j <= r.right; ++j)
            grid.at(i, j).selected = 0;
    // The last two arguments are counts, not end indices: rows 2..4 by columns 3..5 give a 3 x 3
    // block.
    mergedBlock(grid, r.top, r.left, r.bottom - r.top + 1, r.right - r.left + 1);
    resetMarks(editing, grid);
    return {MakeBoxRefusal::None, true};
}
