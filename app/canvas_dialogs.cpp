#include "app/canvas_dialogs.h"

#include "app/editor_state.h"
#include "app/text_props_write.h"
#include "document/text_props_state.h"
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
    return writeTextProps(state, state.textProps, row, column);
}

void runFavouriteColoursFromCanvas(EditorState& state, MessageService& messages)
{
    favouriteColoursDialog(state.capturedColour, state.customColours, messages);
}
