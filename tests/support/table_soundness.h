#pragma once

#include "document/cell_spans.h"
#include "document/editing_state.h"
#include "document/table_grid.h"

#include <memory>
#include <string>
#include <vector>

// What every editing step must leave behind, for tests that drive random work: the
// sequence has at most one direction, marks sit only on drawn table cells, every absorbed
// cell is a table cell covered by exactly one master, and each master's edges reach the far
// side of its block. The geometry check assumes a table made from a template. Returns the
// first fault found, or an empty text.
inline std::string tableSoundnessFault(const TableGrid& grid, const EditingState& editing)
{
    const MarkSequence& m = editing.marks;
    if (m.across < 0 || m.across > 1 || m.down < 0 || m.down > 1 || m.across + m.down > 1)
        return "the sequence has more than one direction";

    auto spans = std::make_unique<CellSpans>();
    computeSpans(grid, grid.rows, grid.columns, *spans);
    std::vector<int> covered(static_cast<std::size_t>(GridSize * GridSize), 0);
    const auto where = [](int r, int c) {
        return " at " + std::to_string(r) + "," + std::to_string(c);
    };
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            const CellRecord& cell = grid.at(r, c);
            if (cell.merge != NotMerged) {
                if (cell.inTable != 1)
                    return "an absorbed free cell" + where(r, c);
                continue;
            }
            if (cell.marked != 0 && (cell.inTable != 1 || cell.cancelled != 0))
                return "a mark on a cell that cannot be marked" + where(r, c);
            const int across = spans->acrossOf(r, c);
            const int down = spans->downOf(r, c);
            if (r + down >= grid.rows || c + across >= grid.columns)
                return "a block reaching past the table" + where(r, c);
            if (cell.right != TableOrigin + (c + across + 1) * grid.cellWidth ||
                cell.bottom != TableOrigin + (r + down + 1) * grid.cellHeight)
                return "a master whose edges miss its block" + where(r, c);
            for (int i = r; i <= r + down; ++i) {
                for (int j = c; j <= c + across; ++j) {
                    ++covered[static_cast<std::size_t>(i * GridSize + j)];
                    if ((i != r || j != c) && grid.at(i, j).merge == NotMerged)
                        return "an unmerged cell inside a block" + where(i, j);
                }
            }
        }
    }
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (covered[static_cast<std::size_t>(r * GridSize + c)] != 1)
                return "an absorbed cell no master covers once" + where(r, c);
    return {};
}

// Records past the table in use must never be written.
inline std::string untouchedOutsideFault(const TableGrid& grid)
{
    const CellRecord empty{};
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            if ((r >= grid.rows || c >= grid.columns) && !(grid.at(r, c) == empty))
                return "a record past the table was written at " + std::to_string(r) + "," +
                       std::to_string(c);
    return {};
}
