#pragma once

#include "document/cell_record.h"

#include <algorithm>
#include <cstdint>

// Where the painter draws a cell: its separation offsets and its growth across the gaps it
// spans.
struct CellPlacement {
    int dx;
    int dy;
    int extraX; // span across x separation
    int extraY;
};

// Geometry comes from work files, so any int32 may arrive: sums are taken in 64 bits and
// held far outside the canvas, where the raster clips them, instead of overflowing.
inline int coordinate(std::int64_t a, std::int64_t b = 0, std::int64_t c = 0)
{
    constexpr std::int64_t limit = 1 << 24;
    return static_cast<int>(std::clamp(a + b + c, -limit, limit));
}

struct CellBox {
    int x1, y1, x2, y2; // the drawn box
    int width, height;  // W and H
};

inline CellBox cellBox(const CellRecord& cell, const CellPlacement& p)
{
    return {coordinate(cell.left, p.dx),
            coordinate(cell.top, p.dy),
            coordinate(cell.right, p.dx, p.extraX),
            coordinate(cell.bottom, p.dy, p.extraY),
            coordinate(cell.right, p.extraX, -std::int64_t{cell.left}),
            coordinate(cell.bottom, p.extraY, -std::int64_t{cell.top})};
}

// The end points of a cell's two connector lines as drawn.
struct ConnectorLine {
    int x1, y1, x2, y2;
};

inline ConnectorLine verticalLine(const CellRecord& cell, const CellPlacement& p)
{
    return {coordinate(cell.vertLineX1, p.dx), coordinate(cell.vertLineY1, p.dy),
            coordinate(cell.vertLineX2, p.dx, p.extraX),
            coordinate(cell.vertLineY2, p.dy, p.extraY)};
}

inline ConnectorLine horizontalLine(const CellRecord& cell, const CellPlacement& p)
{
    return {coordinate(cell.horzLineX1, p.dx), coordinate(cell.horzLineY1, p.dy),
            coordinate(cell.horzLineX2, p.dx, p.extraX),
            coordinate(cell.horzLineY2, p.dy, p.extraY)};
}
