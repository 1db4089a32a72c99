#pragma once

#include "document/table_grid.h"

#include <utility>

// The cell that stands for the box holding (row, column): the master whose merge covers it,
// found by following the merge flags left and up; the cell itself when it is not absorbed
// (a free cell, an unmerged table cell or a master). The walk never leaves the table in use
// and ends on any flags, also those of a damaged file.
std::pair<int, int> boxMaster(const TableGrid& grid, int row, int column);
