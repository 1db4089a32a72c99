#pragma once

#include "document/cell_edits.h"

struct EditingState;
struct TableGrid;
struct UndoStore;

// Clears the box at (row, column) as Clear cell clears a marked box: the marking under way is
// dropped, the box alone is marked and cleared in one undo step, and no mark is left. Nothing
// happens (and no step is taken) when the cell is not a box.
EditOutcome clearBox(EditingState& editing, TableGrid& grid, UndoStore& undo, int row,
                     int column);
