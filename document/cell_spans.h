#pragma once

#include "document/table_grid.h"

#include <array>
#include <cstddef>
#include <cstdint>

// How many cells each master covers beyond itself, across and down, derived from the merge
// flags alone. The arrays keep the grid's fixed shape, so one record serves every table
// size and recomputing at every click allocates nothing.
struct CellSpans {
    std::array<std::int16_t, GridSize * GridSize> across{};
    std::array<std::int16_t, GridSize * GridSize> down{};

    int acrossOf(int row, int column) const { return across[index(row, column)]; }
    int downOf(int row, int column) const { return down[index(row, column)]; }
    static std::size_t index(int row, int column)
    {
        return static_cast<std::size_t>(row) * GridSize + static_cast<std::size_t>(column);
    }
};

// Fills the spans of the first rows x columns cells (clamped to the grid) and zeroes them
// first. Across, each row is walked from its last column back: a merged-left cell adds one
// to the running count, an unmerged cell takes the count and restarts it, a merged-up cell
// only restarts it. Down is the same per column with the roles of the two merges swapped.
// Other merge values, which only a damaged file holds, leave the count alone.
void computeSpans(const TableGrid& grid, int rows, int columns, CellSpans& spans);
