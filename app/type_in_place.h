#pragma once

#include <string_view>

class InPlaceTextEditor;
class MainWindow;
struct EditorState;

// Typing a box's text where it shows, without the text properties dialog.

// Opens the in-place editor over the box holding the cell at (row, column), in the box's
// font, size, style, colours and alignment, and says in the status bar how to go on. The box
// must be a table cell of the table in use that the text properties dialog could edit (not
// cancelled), and that dialog must not be open. An editor already open elsewhere keeps its
// text first. True when the editor is open on the box.
bool beginTypingInPlace(MainWindow& window, int row, int column);

// The editor open on the window's canvas, or null.
InPlaceTextEditor* inPlaceEditor(MainWindow& window);

// Places an open editor over its box again, in the box's font at the canvas's zoom, after the
// zoom or the scroll across changed; nothing when none is open.
void refitTypingInPlace(MainWindow& window);

// Keeps what is typed in an open editor, as Ctrl+Enter does; nothing when none is open.
void keepTypingInPlace(MainWindow& window);

// What keeping a typed text did to the box.
enum class TypedTextResult {
    Written,    // the box took the text: one undo step
    Unchanged,  // the box already held it: nothing changed
    NotANumber, // the box shows a formatted number and the text is not one: nothing changed
    Gone,       // the box is no longer a table cell of the table in use: nothing changed
};

// Keeps a typed text in the table cell at (row, column) exactly as the text properties dialog
// would when Accept is pressed after typing the same text in it and changing nothing else.
TypedTextResult keepTypedText(EditorState& state, int row, int column, std::u16string_view typed);
