#pragma once

#include <utility>
#include <vector>

struct EditingState;
struct TableGrid;
struct UndoStore;

// Why Connect boxes drew nothing; each names the message the user is shown.
enum class ConnectRefusal {
    None,
    TooFewBoxes, // fewer than two boxes chosen
    NoRoom,      // two boxes touch: no free row or column between them for a line
    Blocked,     // every way between two boxes runs through or along another box
};

struct ConnectOutcome {
    ConnectRefusal refusal = ConnectRefusal::None;
    bool cellsChanged = false;
};

// "Connect boxes": joins the first box (given by a cell of it) to each of the others with
// connector lines in the free cells, written as Create line writes them. A box below the
// first hangs from it as the chart import hangs staff from a manager: down from the middle
// of its bottom edge, across, down to the middle of the other's top edge, the boxes below
// sharing one line down and one bar. A box above is joined the same way the other way up; a
// box beside it, between the middles of the facing sides. An existing line is lengthened,
// never shortened. One snapshot when something is drawn; ends with no cell marked. A
// refusal changes nothing.
ConnectOutcome connectBoxes(EditingState& editing, TableGrid& grid, UndoStore& undo,
                            const std::vector<std::pair<int, int>>& boxes);
