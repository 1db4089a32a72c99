#pragma once

struct EditingState;
struct TableGrid;
struct UndoStore;

// A rectangle of cells, first and last row and column included.
struct CellRectangle {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Why Make box left the cells alone; each names the message the user is shown.
enum class MakeBoxRefusal {
    None,
    NoRectangle,    // no cell selected or marked, or they do not fill a rectangle
    CrossesBox,     // the rectangle cuts through a box
    DifferentSizes, // a whole box stands among single cells, or the cells differ in size
    CancelledCell,  // a cancelled cell lies inside
    CrossesLine,    // a connector line lies inside or runs through it
};

struct MakeBoxOutcome {
    MakeBoxRefusal refusal = MakeBoxRefusal::None;
    bool cellsChanged = false;
};

// The rectangle the selected free cells and marked table cells fill, or the refusal that
// names why they cannot become one box. The grid is only read.
MakeBoxRefusal makeBoxRectangle(const TableGrid& grid, CellRectangle& rectangle);

// "Make box": the selected rectangle becomes one box, its records exactly as Create table,
// the merge across of each row and the merge down of the row masters leave them by hand.
// One snapshot; ends with no cell selected or marked. A refusal changes nothing.
MakeBoxOutcome makeBox(EditingState& editing, TableGrid& grid, UndoStore& undo);
