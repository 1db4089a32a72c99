#include "app/canvas_dialogs.h"

#include "app/editor_state.h"
#include "document/cell_marking.h"
#include "document/text_props_state.h"
#include "document/undo_store.h"
#include "ui/favourite_colours_dialog.h"
#include "ui/text_props_dialog.h"

bool runTextPropertiesFromCanvas(EditorState& state, MessageService& messages, int row, int column)
{
    const CellRecord* cell = state.grid->find(row, column);
    if (!cell)
        return false;
    loadTextProps(*cell, state.textProps);
    if (!textPropertiesDialog(state.textProps, state.customColours, state.capturedColour, messages))
        return false;
    // The window kept working while the dialog was open: the table may have been replaced or
    // the cell merged away, and only a table cell of the table in use takes the values.
    CellRecord* target = state.grid->find(row, column);
    if (!target || target->inTable != 1 || !insideTable(*state.grid, row, column))
        return false;
    // Only a real change is an action of its own: an Accept that changes nothing leaves the
    // undo history as it was.
    CellRecord edited = *target;
    storeTextProps(state.textProps, edited);
    if (edited == *target)
        return false;
    takeSnapshot(state.undo, *state.grid);
    *state.grid->find(row, column) = edited;
    return true;
}

void runFavouriteColoursFromCanvas(EditorState& state, MessageService& messages)
{
    favouriteColoursDialog(state.capturedColour, state.customColours, messages);
}
