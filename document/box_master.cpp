#include "document/box_master.h"

#include "document/cell_record.h"

std::pair<int, int> boxMaster(const TableGrid& grid, int row, int column)
{
    if (row < 0 || column < 0 || row >= grid.rows || column >= grid.columns)
        return {row, column};
    // Each step moves one cell left or up, so the walk ends within rows + columns steps.
    while (true) {
        const CellRecord& cell = grid.at(row, column);
        if (cell.inTable != 1)
            return {row, column};
        if (cell.merge == MergedLeft && column > 0)
            --column;
        else if (cell.merge == MergedUp && row > 0)
            --row;
        else
            return {row, column};
    }
}
