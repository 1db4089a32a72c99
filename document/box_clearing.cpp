#include "document/box_clearing.h"

#include "document/box_order.h"
#include "document/cell_marking.h"

EditOutcome clearBox(EditingState& editing, TableGrid& grid, UndoStore& undo, int row, int column)
{
    if (!isBox(grid, row, column))
        return {};
    resetMarks(editing, grid);
    if (markCell(editing, grid, row, column) != MarkResult::Marked)
        return {};
    return clearCell(editing, grid, undo);
}
