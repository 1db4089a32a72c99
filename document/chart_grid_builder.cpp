#include "document/chart_grid_builder.h"

#include "document/box_writes.h"
#include "document/chart_photos.h"
#include "document/connector_lines.h"

#include "document/table_grid.h"
#include "document/undo_store.h"

#include <algorithm>
#include <array>

namespace {

// A line one pixel left of the column, from the top of the cell down through count cells.
void lineDown(TableGrid& grid, int row, int column, int count)
{
    writeConnectorLine(grid, {row, column, true, count});
}

// A line one pixel above the row, from the left of the cell across count cells.
void lineAcross(TableGrid& grid, int row, int column, int count)
{
    writeConnectorLine(grid, {row, column, false, count});
}

void writeBox(TableGrid& grid, const ChartBoxPlacement& box, std::u16string_view text,
              Colour background, const std::string& photo)
{
    // The photo gets a cell of its own at the box's left, so that it never covers the text,
    // and holds it as the picture tool leaves it: the path with the box's colour behind it.
    if (box.photo > 0) {
        mergedBlock(grid, box.row, box.column, box.rows, box.photo);
        CellRecord& square = grid.at(box.row, box.column);
        assignText(square.picture, chartPhotoReference(photo, background));
        square.backColour = NoFillColour;
    }
    const int textColumn = box.column + box.photo;
    mergedBlock(grid, box.row, textColumn, box.rows, box.columns - box.photo);
    CellRecord& master = grid.at(box.row, textColumn);
    assignCellText(master, text);
    master.alignment = AlignCentred;
    master.backColour = background;
}

// A list hangs on a line down its left side, with a short line across into each box.
void writeListLines(TableGrid& grid, const std::vector<ChartBoxPlacement>& boxes,
                    const std::vector<int>& list, int fromRow)
{
    const int anchor = boxes[static_cast<std::size_t>(list.front())].anchor;
    int lastStub = fromRow;
    for (int r : list) {
        const ChartBoxPlacement& leaf = boxes[static_cast<std::size_t>(r)];
        const int stub = leaf.row + leaf.rows / 2;
        lineAcross(grid, stub, anchor, 1);
        lastStub = std::max(lastStub, stub);
    }
    lineDown(grid, fromRow, anchor, lastStub - fromRow);
}

void writeConnectors(TableGrid& grid, const ChartTree& tree,
                     const std::vector<ChartBoxPlacement>& boxes, int manager)
{
    const auto& reports = tree.reports[static_cast<std::size_t>(manager)];
    if (reports.empty())
        return;
    std::vector<int> list;
    std::vector<int> sideBySide;
    for (int r : reports)
        (boxes[static_cast<std::size_t>(r)].stacked ? list : sideBySide).push_back(r);
    const ChartBoxPlacement& top = boxes[static_cast<std::size_t>(manager)];
    const int below = top.row + top.rows;
    if (sideBySide.empty()) {
        writeListLines(grid, boxes, list, below);
        return;
    }
    // The line across runs in the free row above the reports' band, the list's first box
    // standing in that band too.
    const int barRow = boxes[static_cast<std::size_t>(sideBySide.front())].row - 1;
    std::vector<ConnectorDrop> drops;
    for (int r : sideBySide)
        drops.push_back({boxes[static_cast<std::size_t>(r)].anchor, 1});
    if (!list.empty()) {
        writeListLines(grid, boxes, list, barRow);
        drops.push_back({boxes[static_cast<std::size_t>(list.front())].anchor, 0});
    }
    for (const ConnectorLine& line : trunkLines(top.anchor, below, barRow, drops))
        writeConnectorLine(grid, line);
}

} // namespace

Colour chartLevelColour(int depth)
{
    static constexpr std::array<Colour, 6> Palette = {
        rgbColour(176, 196, 222), rgbColour(198, 224, 180), rgbColour(255, 230, 153),
        rgbColour(244, 204, 204), rgbColour(221, 204, 238), rgbColour(204, 236, 242),
    };
    return Palette[static_cast<std::size_t>(depth) % Palette.size()];
}

std::vector<ChartBoxPlacement> placedChartBoxes(const ChartFit& fit)
{
    const TableTemplate& t = fit.tableTemplate;
    const int rowOffset = fit.layout.rows < t.rows ? 1 : 0;
    const int columnOffset = (t.columns - fit.layout.columns) / 2;
    std::vector<ChartBoxPlacement> boxes = fit.layout.boxes;
    for (auto& b : boxes) {
        b.row += rowOffset;
        b.column += columnOffset;
        b.anchor += columnOffset;
    }
    return boxes;
}

void buildChartGrid(TableGrid& grid, UndoStore& undo, const ChartTree& tree, const ChartFit& fit)
{
    createTable(grid, undo, fit.tableTemplate);
    const std::vector<ChartBoxPlacement> boxes = placedChartBoxes(fit);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ChartPerson& p = tree.people[i];
        writeBox(grid, boxes[i], fit.boxes.texts[i],
                 p.colour ? *p.colour : chartLevelColour(tree.depth[i]), p.photo);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        writeConnectors(grid, tree, boxes, static_cast<int>(i));
}
