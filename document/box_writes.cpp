/*
 * Writes the record changes of Create table and the two merges straight into the grid, with no
 * marks, snapshot or range checks, so callers pass a block inside the grid. mergedBlock chains
 * them: table cells first, then each row merged into its first column, then that column merged
 * down.
 */
#include "document/box_writes.h"

#include "document/table_grid.h"
#include "document/table_template.h"

void makeTableCells(TableGrid& grid, int row, int column, int rows, int columns)
{
    for (int i = row; i < row + rows; ++i)
        for (int j = column; j < column + columns; ++j)
            grid.at(i, j).inTable = 1;
}

void mergeCellsAcross(TableGrid& grid, int row, int column, int count)
{
    for (int j = column + 1; j < column + count; ++j)
        grid.at(row, j).merge = MergedLeft;
    CellRecord& master = grid.at(row, column);
    master.right = grid.at(row, column + count - 1).right;
    resetCellContent(master, grid, false);
}

void mergeCellsDown(TableGrid& grid, int row, int column, int count)
{
    for (int i = row + 1; i < row + count; ++i)
        grid.at(i, column).merge = MergedUp;
    CellRecord& master = grid.at(row, column);
    master.bottom = grid.at(row + count - 1, column).bottom;
    resetCellContent(master, grid, false);
}

void mergedBlock(TableGrid& grid, int row, int column, int rows, int columns)
{
    makeTableCells(grid, row, column, rows, columns);
    if (columns > 1)
        for (int i = row; i < row + rows; ++i)
            mergeCellsAcross(grid, i, column, columns);
    // Runs after the row merges: for a 2x3 block at (0,0), the master (0,0) takes (0,2).right in
    // the row merge, then (1,0).bottom here.
    if (rows > 1)
        mergeCellsDown(grid, row, column, rows);
}
