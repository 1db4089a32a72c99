#pragma once

struct TableGrid;
struct UndoStore;

// Flips the selection of a free cell of the table in use; a table cell, or a place outside
// the table, is left alone. True when a selection changed.
bool toggleSelection(TableGrid& grid, int row, int column);

// "Create table": every selected cell becomes a table cell with the content it had.
// Takes a snapshot first; ends with no cell selected. Returns the number of new table
// cells.
int createTableCells(TableGrid& grid, UndoStore& undo);

// "Create line": with exactly two selected cells in one row or one column, gives the first
// of them in row-major order a connector line one pixel above the row (or left of the
// column) reaching the far side of the second, replacing a line of that direction. Takes a
// snapshot first; ends with no cell selected. True when a line was drawn.
bool createLine(TableGrid& grid, UndoStore& undo);
