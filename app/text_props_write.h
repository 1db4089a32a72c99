#pragma once

struct EditorState;
struct TextPropsState;

// Writes accepted text properties into the table cell at (row, column), as long as it is still
// a table cell of the table in use: one undo step, and nothing at all when the cell would not
// change. True when the cell was written (the caller marks the table modified and repaints).
// The text properties dialog and typing in place both end here, so the two cannot differ.
bool writeTextProps(EditorState& state, const TextPropsState& props, int row, int column);
