#pragma once

#include <vector>

struct CellRecord;
struct TableGrid;

// One connector line as Create line writes it, held by the free cell (row, column): down,
// one pixel left of the column from the top of the cell through count cells; or across,
// one pixel above the row from the left of the cell across count cells. Connectors run in
// the gaps between cells, so they never cover a cell's content.
struct ConnectorLine {
    int row = 0;
    int column = 0;
    bool down = false;
    int count = 0;
};

// Writes the line into its carrier, replacing a line of that direction as Create line does.
void writeConnectorLine(CellRecord& carrier, const ConnectorLine& line, int separation);
void writeConnectorLine(TableGrid& grid, const ConnectorLine& line);

// A place the bar of a trunk reaches: a line leaves the bar row down through rows cells from
// the left gap of column; with rows 0 the bar only reaches the column (something else hangs
// there).
struct ConnectorDrop {
    int column = 0;
    int rows = 0;
};

// The connectors from a box to the boxes below it, as the chart draws a manager and their
// staff: down from fromRow (the row under the box) at column (the gap at the middle of its
// bottom edge) to barRow, across barRow over every drop, and down from barRow into each
// drop. barRow may be fromRow, when the bar runs along the box's bottom edge. The drops come
// first, then the line down and the bar.
std::vector<ConnectorLine> trunkLines(int column, int fromRow, int barRow,
                                      const std::vector<ConnectorDrop>& drops);
