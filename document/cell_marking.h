#pragma once

struct EditingState;
struct TableGrid;

enum class MarkResult {
    Marked,       // the click continued the sequence: the cell is marked
    Unmarked,     // the cell was marked: it is unmarked and the sequence ends, other marks stay
    Dropped,      // the click broke the sequence: every mark is gone
    OutsideTable, // not a cell of the table in use: nothing changed
};

// One click of the marking sequence at (row, column). A sequence runs left to right along
// one row or top to bottom down one column, over unmerged, uncancelled table cells whose
// spans equal those of the second cell.
MarkResult markCell(EditingState& editing, TableGrid& grid, int row, int column);

// Ends the sequence and unmarks every cell in use.
void resetMarks(EditingState& editing, TableGrid& grid);

// True when (row, column) is a cell of the table in use.
bool insideTable(const TableGrid& grid, int row, int column);
