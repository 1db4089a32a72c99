#include "document/chart_connector_nets.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

int clampedPixel(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -1, ChartCanvasPixels));
}

int findRoot(std::vector<int>& parent, int i)
{
    while (parent[static_cast<std::size_t>(i)] != i) {
        parent[static_cast<std::size_t>(i)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        i = parent[static_cast<std::size_t>(i)];
    }
    return i;
}

void addLine(ChartConnectorNets& nets, int row, int column, bool vertical, std::int64_t x1,
             std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    ChartConnector line{row,
                        column,
                        vertical,
                        clampedPixel(x1),
                        clampedPixel(y1),
                        clampedPixel(x2),
                        clampedPixel(y2)};
    // Only the line's own axis counts: the painter's lines from the editor are straight.
    if (vertical) {
        line.x2 = line.x1 + 1;
        if (line.y2 < line.y1)
            std::swap(line.y1, line.y2);
    } else {
        line.y2 = line.y1 + 1;
        if (line.x2 < line.x1)
            std::swap(line.x1, line.x2);
    }
    if (line.x1 < line.x2 && line.y1 < line.y2)
        nets.lines.push_back(line);
}

} // namespace

ChartConnectorNets chartConnectorNets(const TableGrid& grid)
{
    ChartConnectorNets nets;
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    const std::int64_t s = grid.separation;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const CellRecord& cell = grid.at(r, c);
            if (cell.inTable == 1 || cell.merge != 0 || cell.cancelled != 0)
                continue;
            const std::int64_t dx = c * s + TableOrigin;
            const std::int64_t dy = r * s + TableOrigin;
            if (cell.vertLineOn == 1)
                addLine(nets, r, c, true, cell.vertLineX1 + dx, cell.vertLineY1 + dy,
                        cell.vertLineX2 + dx, cell.vertLineY2 + dy);
            if (cell.horzLineOn == 1)
                addLine(nets, r, c, false, cell.horzLineX1 + dx, cell.horzLineY1 + dy,
                        cell.horzLineX2 + dx, cell.horzLineY2 + dy);
        }
    }

    // Each line's pixels are laid on a map of the part of the canvas the lines cover; a pixel
    // next to one of another line joins the two. The map has a pixel of margin all round, so
    // the neighbours of a line at its edge need no test, and it holds line numbers from 1 in
    // 16 bits (a grid has at most two lines a cell), since touching its pages costs more than
    // the rest of reading a chart.
    std::vector<int> parent(nets.lines.size());
    std::iota(parent.begin(), parent.end(), 0);
    if (!nets.lines.empty()) {
        int left = ChartCanvasPixels, top = ChartCanvasPixels, right = -1, bottom = -1;
        for (const ChartConnector& line : nets.lines) {
            left = std::min(left, line.x1);
            top = std::min(top, line.y1);
            right = std::max(right, line.x2);
            bottom = std::max(bottom, line.y2);
        }
        const int width = right - left + 2;
        const auto at = [&](int x, int y) {
            return static_cast<std::size_t>(y - top + 1) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x - left + 1);
        };
        std::vector<std::uint16_t> owner(
            static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom - top + 2), 0);
        for (std::size_t i = 0; i < nets.lines.size(); ++i) {
            const ChartConnector& line = nets.lines[i];
            for (int y = line.y1; y < line.y2; ++y) {
                for (int x = line.x1; x < line.x2; ++x) {
                    for (int ny = std::max(top, y - 1); ny <= std::min(bottom - 1, y + 1); ++ny) {
                        for (int nx = std::max(left, x - 1); nx <= std::min(right - 1, x + 1);
                             ++nx) {
                            const int other = owner[at(nx, ny)] - 1;
                            if (other >= 0)
                                parent[static_cast<std::size_t>(findRoot(parent, other))] =
                                    findRoot(parent, static_cast<int>(i));
                        }
                    }
                    owner[at(x, y)] = static_cast<std::uint16_t>(i + 1);
                }
            }
        }
    }
    nets.net.assign(nets.lines.size(), -1);
    std::vector<int> numberOf(nets.lines.size(), -1);
    for (std::size_t i = 0; i < nets.lines.size(); ++i) {
        const auto root = static_cast<std::size_t>(findRoot(parent, static_cast<int>(i)));
        if (numberOf[root] < 0)
            numberOf[root] = nets.count++;
        nets.net[i] = numberOf[root];
    }
    return nets;
}
