#pragma once

#include "document/make_box.h"

#include <utility>
#include <vector>

struct EditingState;
struct TableGrid;

// The boxes chosen with Ctrl+click, by their masters in the order they were chosen: Connect
// boxes joins the first to the others. The marks on the masters are what the user sees and
// what counts; the order only ranks them.
struct BoxSelection {
    std::vector<std::pair<int, int>> order;
    // Set by a Ctrl+click; the next plain click then starts afresh.
    bool several = false;
};

// A press-drag-release of the cell selector: the rectangle's free cells become the
// selection Create table acts on and its table cells (each box by its master) are marked;
// every other selection and mark goes. A row or column of plain table cells is marked as
// clicking them one by one marks it, so the merges act on it.
void selectRectangle(EditingState& editing, TableGrid& grid, const CellRectangle& rectangle);

// Before a plain click of the cell selector: after Ctrl+clicks the click starts a new
// selection, so their marks go.
void startPlainClick(EditingState& editing, TableGrid& grid, BoxSelection& boxes);
// After it: the clicked box is the first of a new choice when the click marked it.
void notePlainClick(const TableGrid& grid, BoxSelection& boxes, int row, int column);

// A Ctrl+click on the box holding (row, column): adds it to the chosen boxes, marked, or
// takes it out when it was chosen. False when there is no box there (a free cell, a
// cancelled cell or a place outside the table); nothing changes then.
bool toggleChosenBox(EditingState& editing, TableGrid& grid, BoxSelection& boxes, int row,
                     int column);

// The marked boxes by their masters: those chosen with Ctrl+click in their order, then any
// other marked box in row-major order.
std::vector<std::pair<int, int>> chosenBoxes(const TableGrid& grid, const BoxSelection& boxes);
