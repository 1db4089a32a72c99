#pragma once

#include "document/cell_edits.h"

struct EditingState;
struct TableGrid;
struct UndoStore;

// Clears the box at (row, column) as Clear cell clears a marked box, in one undo step taken
// first; the marking under way ends. Nothing happens (and no step is taken) when the cell is
// not a box.
EditOutcome clearBox(EditingState& editing, TableGrid& grid, UndoStore& undo, int row, int column);
