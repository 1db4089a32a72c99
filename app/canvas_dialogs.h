#pragma once

class MessageService;
struct EditorState;

// The two dialogs the canvas opens. Each runs in its own event loop and returns once it has
// closed; while it is open the window's menus and canvas keep working, so the table may
// change under it.

// The text and colour properties of the table cell at (row, column): loads the dialog from
// the cell, and on Accept writes the values back to the cell at that row and column, as long
// as it is still a table cell of the table in use. True when the cell was written (the
// caller repaints).
bool runTextPropertiesFromCanvas(EditorState& state, MessageService& messages, int row, int column);

// The favourite colours palette; it may change capturedColour.
void runFavouriteColoursFromCanvas(EditorState& state, MessageService& messages);
