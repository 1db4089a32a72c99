#pragma once

#include "document/table_grid.h"

#include <optional>
#include <utility>

// A box as the keyboard reaches it: a table cell of the table in use that is neither absorbed
// by a merge nor cancelled. It stands for every cell its merge covers.
bool isBox(const TableGrid& grid, int row, int column);

// The next box in reading order (by top row, then left column) after the cell at `from`, or
// the one before it going back; the order wraps round at either end. Without `from` it is the
// first box (forward) or the last. `from` need not be a box any more (the table may have
// changed under it). Nothing when the table has no box.
std::optional<std::pair<int, int>> nextBox(const TableGrid& grid,
                                           std::optional<std::pair<int, int>> from, bool forward);
