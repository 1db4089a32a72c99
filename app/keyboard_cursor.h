#pragma once

#include <QRect>

class MainWindow;
struct EditorState;

// The keyboard cursor on the canvas: Tab and Shift+Tab walk the boxes in reading order, the
// view scrolls to keep the box in sight, Delete clears it in one undo step, and screen readers
// hear its text and place. A mouse press drops it.
void installKeyboardCursor(MainWindow& window);

// Moves the cursor to the next box (or the one before); wraps round at either end.
void moveKeyboardCursor(MainWindow& window, bool forward);
// After a command: a cursor on a cell that is no longer a box goes to the box that absorbed
// it, or away; screen readers hear the result.
void settleKeyboardCursor(MainWindow& window);

// Where the box of the master cell (row, column) is drawn on the canvas at the view offset.
QRect boxFrameOnCanvas(const EditorState& state, int row, int column);
