/*
 * Reads a chart back from a table grid. findBoxes turns each cell that starts a box into a
 * ChartBox in reading order, folds picture-only cells into the box to their right, and records in
 * boxAtCell which box covers each grid cell. netContacts uses boxAtCell to look only at the cells
 * around each connector line and classifies how the line meets each box. readChart turns each net
 * that leaves exactly one box from below into manager links, and records other multi-box nets,
 * boxes with two managers and manager circles as ambiguities.
 */
#include "document/chart_reading.h"

#include "document/cell_spans.h"
#include "document/table_grid.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// How far from a box a line may end and still reach it: the import's lines stop in the
// paper gap next to a box, or start one pixel below it.
constexpr int Reach = 2;

// Bit flags, so that every contact of one box with a net can be ORed together; contactOf returns 0
// for no contact.
enum Contact : unsigned { FromAbove = 1, FromBelow = 2, FromSide = 4 };

int clampedPixel(std::int64_t value)
{
    // Clamped to plus or minus 16777216 before narrowing, so that an extreme cell coordinate
    // cannot overflow int.
    return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 24), 1 << 24));
}

bool isPhoto(const TableGrid& grid, const ChartBox& box)
{
    const CellRecord& cell = grid.at(box.row, box.column);
    // A box counts as a photo only when its name, title and extra are all empty and its cell holds
    // picture bytes.
    return box.text.name.empty() && box.text.title.empty() && box.text.extra.empty() &&
           !textFieldBytes(cell.picture).empty();
}

// A photo beside a box becomes part of it, and its cells the box's.
std::vector<ChartBox> withPhotosJoined(const TableGrid& grid, std::vector<ChartBox> boxes,
                                       std::vector<int>& boxAtCell)
{
    // Cells outside the grid map to -1, the same as a cell with no box, so a photo at the right
    // edge finds nothing.
    const auto boxAt = [&](int row, int column) {
        return insideGrid(row, column)
                   ? boxAtCell[static_cast<std::size_t>(row) * GridSize + column]
                   : -1;
    };
    std::vector<bool> joined(boxes.size(), false);
    bool any = false;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        const ChartBox& photo = boxes[p];
        if (!isPhoto(grid, photo))
            continue;
        const int b = boxAt(photo.row, photo.column + photo.columns);
        if (b < 0 || joined[static_cast<std::size_t>(b)])
            continue;
        ChartBox& box = boxes[static_cast<std::size_t>(b)];
        // Only a box that starts exactly right of the photo takes it. It must also have the same
        // top row and height, carry no photo yet and not be a photo itself; otherwise the photo
        // stays a box of its own.
        if (box.row != photo.row || box.rows != photo.rows || box.photoColumns != 0 ||
            box.column != photo.column + photo.columns || isPhoto(grid, box))
            continue;
        // The box grows left over the photo's cells and pixels while textColumn keeps its own text
        // cell. For example, a photo at column 3 that is one wide, next to a box at column 4 that
        // is two wide, gives column 3, columns 3 and photoColumns 1.
        box.column = photo.column;
        box.columns += photo.columns;
        box.photoColumns = photo.columns;
        box.x1 = photo.x1;
        joined[p] = true;
        any = true;
    }
    // When nothing is joined, the indices in boxAtCell are still right.
    if (!any)
        return boxes;
    // Removing photos shifts later indices, so boxAtCell is rebuilt from kept. The grown box
    // covers the photo's cells, so no cell keeps a removed index.
    std::vector<ChartBox> kept;
    for (std::size_t b = 0; b < boxes.size(); ++b)
        if (!joined[b])
            kept.push_back(std::move(boxes[b]));
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    for (std::size_t b = 0; b < kept.size(); ++b) {
        const ChartBox& box = kept[b];
        for (int i = box.row; i < std::min(rows, box.row + box.rows); ++i)
            for (int j = box.column; j < std::min(columns, box.column + box.columns); ++j)
                boxAtCell[static_cast<std::size_t>(i) * GridSize + j] = static_cast<int>(b);
    }
    return kept;
}

std::vector<ChartBox> findBoxes(const TableGrid& grid, const ChartTextMetrics& metrics,
                                std::vector<int>& boxAtCell)
{
    // Clamped to 0..GridSize, so the loops never leave the GridSize by GridSize boxAtCell.
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    auto spans = std::make_unique<CellSpans>();
    computeSpans(grid, rows, columns, *spans);
    const std::int64_t s = grid.separation;
    std::vector<ChartBox> boxes;
    // The scan is row-major, so boxes come out in reading order.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const CellRecord& cell = grid.at(r, c);
            // Only a cell with inTable 1 and with merge and cancelled both 0 starts a box; the
            // cells it spans are claimed through boxAtCell below.
            if (cell.inTable != 1 || cell.merge != 0 || cell.cancelled != 0)
                continue;
            ChartBox box;
            box.row = r;
            box.column = c;
            box.textColumn = c;
            box.columns = 1 + spans->acrossOf(r, c);
            box.rows = 1 + spans->downOf(r, c);
            // Cell coordinates are offset by TableOrigin plus one separation for each preceding
            // column or row.
            const std::int64_t dx = c * s + TableOrigin;
            const std::int64_t dy = r * s + TableOrigin;
            box.x1 = clampedPixel(cell.left + dx);
            box.y1 = clampedPixel(cell.top + dy);
            // The far edges add one separation per extra spanned cell, because the gaps inside a
            // merged box belong to it. For example, 3 columns with separation 2 add 4 pixels to
            // x2.
            box.x2 = clampedPixel(cell.right + dx + (box.columns - 1) * s);
            box.y2 = clampedPixel(cell.bottom + dy + (box.rows - 1) * s);
            // Text is split for the width of all spanned columns, not one cell.
            box.text = splitChartBoxText(cellTextView(cell),
                                         chartTextArea(box.columns, grid.cellWidth), metrics);
            // This index holds only until withPhotosJoined removes a photo and renumbers.
            const int index = static_cast<int>(boxes.size());
            for (int i = r; i < std::min(rows, r + box.rows); ++i)
                for (int j = c; j < std::min(columns, c + box.columns); ++j)
                    boxAtCell[static_cast<std::size_t>(i) * GridSize + j] = index;
            boxes.push_back(std::move(box));
        }
    }
    return withPhotosJoined(grid, std::move(boxes), boxAtCell);
}

// Where a line reaches a box. At a corner the line's direction tells: a line across enters
// from the side (the import's short lines into the boxes of a list), a line down from above
// or below.
unsigned contactOf(const ChartConnector& line, const ChartBox& box)
{
    // These are the pixel gaps between the line's and the box's end-exclusive rectangles, 0 where
    // they overlap on that axis. For example, a box at y 10..20 and a vertical line at y 21..40
    // over it give dy 2 and dx 0.
    const int dx = std::max({0, box.x1 - (line.x2 - 1), line.x1 - (box.x2 - 1)});
    const int dy = std::max({0, box.y1 - (line.y2 - 1), line.y1 - (box.y2 - 1)});
    if (std::max(dx, dy) > Reach)
        return 0;
    // Overlapping in height means a side contact; at a diagonal corner a horizontal line also
    // counts as from the side.
    if (dy == 0 || (dx > 0 && !line.vertical))
        return FromSide;
    // A line starting at or below the box's bottom edge leaves it from below; in the example
    // above, y1 21 >= y2 20 gives FromBelow.
    return line.y1 >= box.y2 ? FromBelow : FromAbove;
}

// The boxes within reach of each net, found through the cells near each line.
std::vector<std::vector<std::pair<int, unsigned>>> netContacts(const TableGrid& grid,
                                                               const ChartConnectorNets& nets,
                                                               const std::vector<ChartBox>& boxes,
                                                               const std::vector<int>& boxAtCell)
{
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    const int pitchX = std::max(1, grid.cellWidth + grid.separation);
    const int pitchY = std::max(1, grid.cellHeight + grid.separation);
    // Maps a pixel to a grid row or column by pitch after removing twice TableOrigin; pixels
    // before that give -1, which is clamped to 0 below.
    const auto cellOf = [](int pixel, int pitch) {
        const int from = pixel - 2 * TableOrigin;
        return from < 0 ? -1 : from / pitch;
    };
    std::vector<std::vector<std::pair<int, unsigned>>> contacts(
        static_cast<std::size_t>(nets.count));
    std::vector<int> seen;
    for (std::size_t i = 0; i < nets.lines.size(); ++i) {
        const ChartConnector& line = nets.lines[i];
        // Contacts are grouped by the line's net, so a box can appear once per line of a net that
        // reaches it; readChart merges these.
        auto& found = contacts[static_cast<std::size_t>(nets.net[i])];
        // The window widens each line by Reach pixels and one extra cell on each side, so a box
        // just past the line's own cells is still tested. With no rows or columns, the bounds
        // cross and nothing is scanned.
        const int r1 = std::max(0, cellOf(line.y1 - Reach, pitchY) - 1);
        const int r2 = std::min(rows - 1, cellOf(line.y2 + Reach, pitchY) + 1);
        const int c1 = std::max(0, cellOf(line.x1 - Reach, pitchX) - 1);
        const int c2 = std::min(columns - 1, cellOf(line.x2 + Reach, pitchX) + 1);
        seen.clear();
        for (int r = r1; r <= r2; ++r) {
            for (int c = c1; c <= c2; ++c) {
                const int b = boxAtCell[static_cast<std::size_t>(r) * GridSize + c];
                // A box that spans several cells of the window is tested once per line.
                if (b < 0 || std::find(seen.begin(), seen.end(), b) != seen.end())
                    continue;
                seen.push_back(b);
                if (const unsigned kind = contactOf(line, boxes[static_cast<std::size_t>(b)]))
                    found.push_back({b, kind});
            }
        }
    }
    return contacts;
}

void breakCircles(ChartReading& chart)
{
    const std::size_t n = chart.boxes.size();
    // 0 not yet walked, 1 on the present walk, 2 done.
    std::vector<char> state(n, 0);
    std::vector<int> path;
    for (std::size_t start = 0; start < n; ++start) {
        path.clear();
        int b = static_cast<int>(start);
        // Follows manager links until no manager or a box already walked. Each box enters one walk
        // only, so the whole pass is linear.
        while (b >= 0 && state[static_cast<std::size_t>(b)] == 0) {
            state[static_cast<std::size_t>(b)] = 1;
            path.push_back(b);
            b = chart.boxes[static_cast<std::size_t>(b)].manager;
        }
        // Meeting a box of the present walk closes a circle from that box to the end of the path.
        // For example, 0→1, 1→2, 2→1 walks 0, 1, 2 and meets 1 again, so the circle is 1 and 2 and
        // box 0 keeps manager 1.
        if (b >= 0 && state[static_cast<std::size_t>(b)] == 1) {
            ChartAmbiguity circle;
            for (auto it = std::find(path.begin(), path.end(), b); it != path.end(); ++it)
                circle.boxes.push_back(*it);
            // Each member loses its manager and so becomes a top.
            for (int member : circle.boxes)
                chart.boxes[static_cast<std::size_t>(member)].manager = -1;
            std::sort(circle.boxes.begin(), circle.boxes.end());
            chart.ambiguities.push_back(std::move(circle));
        }
        for (int visited : path)
            state[static_cast<std::size_t>(visited)] = 2;
    }
}

} // namespace

ChartReading readChart(const TableGrid& grid, const ChartTextMetrics& metrics)
{
    ChartReading chart;
    // There is one entry per cell of the full GridSize square, and -1 marks a cell with no box.
    std::vector<int> boxAtCell(static_cast<std::size_t>(GridSize) * GridSize, -1);
    chart.boxes = findBoxes(grid, metrics, boxAtCell);
    chart.nets = chartConnectorNets(grid);
    const auto contacts = netContacts(grid, chart.nets, chart.boxes, boxAtCell);

    const std::size_t n = chart.boxes.size();
    std::vector<std::vector<int>> managersOf(n);
    chart.netBoxes.resize(contacts.size());
    for (std::size_t k = 0; k < contacts.size(); ++k) {
        // Sorting puts all of one box's contacts together, so the inner loop can OR their kinds.
        std::vector<std::pair<int, unsigned>> touched = contacts[k];
        std::sort(touched.begin(), touched.end());
        std::vector<int> above;
        std::vector<int> others;
        std::vector<int> sideOnly;
        for (std::size_t i = 0; i < touched.size();) {
            const int b = touched[i].first;
            unsigned kinds = 0;
            for (; i < touched.size() && touched[i].first == b; ++i)
                kinds |= touched[i].second;
            chart.netBoxes[k].push_back(b);
            ((kinds & FromBelow) != 0 ? above : others).push_back(b);
            if (kinds == FromSide)
                sideOnly.push_back(b);
        }
        // A net that reaches fewer than two boxes joins nothing and names no manager.
        if (chart.netBoxes[k].size() < 2)
            continue;
        for (int b : chart.netBoxes[k])
            chart.boxes[static_cast<std::size_t>(b)].joined = true;
        // Exactly one box left from below, plus at least one other, makes that box the manager of
        // the others; otherwise the whole net is an ambiguity. For example, A from below, B from
        // above and C only from the side give A as manager of B and C, and C is marked fromSide.
        if (above.size() == 1 && !others.empty()) {
            for (int b : others)
                managersOf[static_cast<std::size_t>(b)].push_back(above.front());
            for (int b : sideOnly)
                chart.boxes[static_cast<std::size_t>(b)].fromSide = true;
        } else {
            chart.ambiguities.push_back({chart.netBoxes[k]});
        }
    }
    for (std::size_t b = 0; b < n; ++b) {
        auto& managers = managersOf[b];
        std::sort(managers.begin(), managers.end());
        // The same manager reached over two nets counts once. Two different managers leave the box
        // with none and record it together with them.
        managers.erase(std::unique(managers.begin(), managers.end()), managers.end());
        if (managers.size() == 1) {
            chart.boxes[b].manager = managers.front();
        } else if (managers.size() > 1) {
            ChartAmbiguity twoManagers{{static_cast<int>(b)}};
            twoManagers.boxes.insert(twoManagers.boxes.end(), managers.begin(), managers.end());
            std::sort(twoManagers.boxes.begin(), twoManagers.boxes.end());
            chart.ambiguities.push_back(std::move(twoManagers));
        }
    }
    // Circles are broken only after every net's managers are settled, so a circle running through
    // several nets is found.
    breakCircles(chart);

    chart.reports.resize(n);
    for (std::size_t b = 0; b < n; ++b) {
        const int m = chart.boxes[b].manager;
        (m < 0 ? chart.tops : chart.reports[static_cast<std::size_t>(m)])
            .push_back(static_cast<int>(b));
    }
    // Orders by column first, then row, so that reports read left to right, then top to bottom.
    const auto leftThenDown = [&chart](int a, int b) {
        const ChartBox& p = chart.boxes[static_cast<std::size_t>(a)];
        const ChartBox& q = chart.boxes[static_cast<std::size_t>(b)];
        return std::pair(p.column, p.row) < std::pair(q.column, q.row);
    };
    std::sort(chart.tops.begin(), chart.tops.end(), leftThenDown);
    for (auto& reports : chart.reports)
        std::sort(reports.begin(), reports.end(), leftThenDown);
    return chart;
}
