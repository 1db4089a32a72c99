#include "document/box_clearing.h"

#include "document/box_order.h"
#include "document/cell_marking.h"
#include "document/editing_state.h"
#include "document/table_template.h"
#include "document/undo_store.h"

EditOutcome clearBox(EditingState& editing, TableGrid& grid, UndoStore& undo, int row, int column)
{
    if (!isBox(grid, row, column))
        return {};
    // The snapshot comes before anything changes, so that Undo brings the box back as it was
    // and shows no mark the user never made.
    takeSnapshot(undo, grid);
    editing.selectAllOn = false;
    resetMarks(editing, grid);
    resetCellContent(grid.at(row, column), grid, true);
    return {EditRefusal::None, true};
}
