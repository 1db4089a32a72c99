#include "platform/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
using Coord = std::int64_t;

// Whether [from, to) holds [0, size).
bool spans(Coord from, Coord to, int size)
{
    return from <= 0 && to >= size;
}
} // namespace

// These follow drawBox and drawLine exactly: a band of a wide pen is [c - T/2, c - T/2 + T).

bool boxOutlineCoversRaster(const Raster& r, int left, int top, int right, int bottom)
{
    if (!rasterHasSurface(r) || (r.penStyle == PenStyle::Dotted && r.penWidth <= 1))
        return false;
    Coord x1 = left, y1 = top, x2 = right, y2 = bottom;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return false;
    const int t = std::max(1, r.penWidth);
    const int w = rasterWidth(r);
    const int h = rasterHeight(r);
    const Coord outerLeft = x1 - t / 2;
    const Coord outerTop = y1 - t / 2;
    const Coord outerRight = x2 - 1 - t / 2 + t;
    const Coord outerBottom = y2 - 1 - t / 2 + t;
    if (!spans(outerLeft, outerRight, w) || !spans(outerTop, outerBottom, h))
        return false;
    // One of the four bands alone covers the raster.
    return spans(outerTop, outerTop + t, h) || spans(outerBottom - t, outerBottom, h) ||
           spans(outerLeft, outerLeft + t, w) || spans(outerRight - t, outerRight, w);
}

bool lineCoversRaster(const Raster& r, int x1, int y1, int x2, int y2)
{
    const int t = std::max(1, r.penWidth);
    if (!rasterHasSurface(r) || t == 1 || (x1 != x2 && y1 != y2))
        return false;
    const int w = rasterWidth(r);
    const int h = rasterHeight(r);
    // A straight line: the end point is left out, the band is centred on the line.
    if (y1 == y2)
        return spans(Coord{y1} - t / 2, Coord{y1} - t / 2 + t, h) &&
               (x1 < x2 ? spans(x1, x2, w) : spans(Coord{x2} + 1, Coord{x1} + 1, w));
    return spans(Coord{x1} - t / 2, Coord{x1} - t / 2 + t, w) &&
           (y1 < y2 ? spans(y1, y2, h) : spans(Coord{y2} + 1, Coord{y1} + 1, h));
}
