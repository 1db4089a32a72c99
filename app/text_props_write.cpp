#include "app/text_props_write.h"

#include "app/editor_state.h"
#include "document/cell_marking.h"
#include "document/text_props_state.h"
#include "document/undo_store.h"

bool writeTextProps(EditorState& state, const TextPropsState& props, int row, int column)
{
    CellRecord* target = state.grid->find(row, column);
    if (!target || target->inTable != 1 || !insideTable(*state.grid, row, column))
        return false;
    // Only a real change is an action of its own: an Accept that changes nothing leaves the
    // undo history as it was.
    CellRecord edited = *target;
    storeTextProps(props, edited);
    if (edited == *target)
        return false;
    takeSnapshot(state.undo, *state.grid);
    *state.grid->find(row, column) = edited;
    return true;
}
