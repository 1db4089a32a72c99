/*
 * Writes connector lines into the cell records that carry them, and builds the list of lines that
 * joins a box to the boxes below it. writeConnectorLine takes its coordinates from the carrier's
 * own left, top, cellWidth and cellHeight, so those must be set before a line is written.
 * trunkLines only computes lines; the caller then writes each one.
 */
#include "document/connector_lines.h"

#include "document/table_grid.h"

#include <algorithm>

void writeConnectorLine(CellRecord& f, const ConnectorLine& line, int separation)
{
    if (line.down) {
        f.vertLineX1 = f.left - 1;
        f.vertLineY1 = f.top;
        f.vertLineX2 = f.left - 1;
        // The line ends count whole cells plus gaps below the top. For example, 3 cells of height
        // 20 with separation 2 end 3 × 22 = 66 pixels down.
        f.vertLineY2 = f.top + line.count * (f.cellHeight + separation);
        f.vertLineOn = 1;
    } else {
        f.horzLineX1 = f.left;
        f.horzLineY1 = f.top - 1;
        f.horzLineX2 = f.left + line.count * (f.cellWidth + separation);
        f.horzLineY2 = f.top - 1;
        f.horzLineOn = 1;
    }
}

void writeConnectorLine(TableGrid& grid, const ConnectorLine& line)
{
    writeConnectorLine(grid.at(line.row, line.column), line, grid.separation);
}

std::vector<ConnectorLine> trunkLines(int column, int fromRow, int barRow,
                                      const std::vector<ConnectorDrop>& drops)
{
    std::vector<ConnectorLine> lines;
    int first = column;
    int last = column;
    for (const ConnectorDrop& drop : drops) {
        // A drop of 0 rows adds no line, but it still widens the bar below.
        if (drop.rows > 0)
            lines.push_back({barRow, drop.column, true, drop.rows});
        first = std::min(first, drop.column);
        last = std::max(last, drop.column);
    }
    if (barRow > fromRow)
        lines.push_back({fromRow, column, true, barRow - fromRow});
    // The bar spans the leftmost to the rightmost drop, including the trunk's own column. For
    // example, column 5 with drops at 3 and 8 gives a bar from 3 across 5 cells. With every drop
    // at the trunk's column there is no bar.
    if (last > first)
        lines.push_back({barRow, first, false, last - first});
    return lines;
}
