#include "platform/raster.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

// What boxes and lines paint wholly, worked out from the same bands and runs that drawBox and
// drawLine fill, so that a later shape can hide an earlier one without either being drawn.

namespace {
using Coord = std::int64_t;
using Wide = __int128;

Coord bandStart(Coord c, int t)
{
    return c - t / 2;
}

Coord floorDiv(Coord a, Coord b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The tiles [first, last) along one axis of size pixels that [from, to) paints wholly; the
// last tile, cut short by the raster's edge, needs only its pixels on the raster.
std::pair<int, int> wholeTiles(Coord from, Coord to, int size, int tiles)
{
    if (to >= size)
        to = Coord{tiles} * CoverTile;
    from = std::max<Coord>(from, 0);
    const Coord first = std::min<Coord>((from + CoverTile - 1) / CoverTile, tiles);
    const Coord last = std::clamp<Coord>(floorDiv(to, CoverTile), first, tiles);
    return {int(first), int(last)};
}

void markTile(RasterCover& cover, int column, int row, int order)
{
    int& tile =
        cover.coveredBy[std::size_t(row) * std::size_t(cover.columns) + std::size_t(column)];
    if (tile < 0) {
        tile = order;
        --cover.uncovered;
    }
}

void addRect(RasterCover& cover, int width, int height, Coord x1, Coord y1, Coord x2, Coord y2,
             int order)
{
    const auto [left, right] = wholeTiles(x1, x2, width, cover.columns);
    const auto [top, bottom] = wholeTiles(y1, y2, height, cover.rows);
    for (int row = top; row < bottom && cover.uncovered > 0; ++row)
        markTileRun(cover, row, left, right, order);
}

// The steps of a line, as drawLine walks them: only those whose major coordinate lies on the
// raster, each painting a run across the major axis.
struct LineWalk {
    bool xMajor = true;
    Coord steps = 0;
    Coord minorSpan = 0;
    Coord majorStep = 0;
    Coord minorStep = 0;
    Coord majorStart = 0;
    Coord minorStart = 0;
    Coord run = 1;
    Coord first = 0;
    Coord last = 0;

    Coord major(Coord i) const { return majorStart + majorStep * i; }
    // The first pixel of the run painted at step i.
    Coord runStart(Coord i) const
    {
        const Coord offset =
            minorSpan == 0 ? 0 : Coord((Wide{2} * i * minorSpan + steps) / (Wide{2} * steps));
        return minorStart + minorStep * offset - run / 2;
    }
};

std::optional<LineWalk> lineWalk(const Raster& r, int x1, int y1, int x2, int y2)
{
    const Coord dx = Coord{x2} - x1;
    const Coord dy = Coord{y2} - y1;
    if ((dx == 0 && dy == 0) || !rasterHasSurface(r))
        return std::nullopt;
    const int t = std::max(1, r.penWidth);
    LineWalk w;
    w.xMajor = std::llabs(dx) >= std::llabs(dy);
    w.steps = w.xMajor ? std::llabs(dx) : std::llabs(dy);
    w.minorSpan = w.xMajor ? std::llabs(dy) : std::llabs(dx);
    w.majorStep = (w.xMajor ? dx : dy) > 0 ? 1 : -1;
    const Coord minorDelta = w.xMajor ? dy : dx;
    w.minorStep = (minorDelta > 0) - (minorDelta < 0);
    w.majorStart = w.xMajor ? x1 : y1;
    w.minorStart = w.xMajor ? y1 : x1;
    if (t > 1)
        w.run = w.minorSpan == 0
                    ? t
                    : std::llround(t * std::hypot(double(dx), double(dy)) / double(w.steps));
    const Coord majorSize = w.xMajor ? rasterWidth(r) : rasterHeight(r);
    w.first = std::clamp<Coord>(w.majorStep > 0 ? -w.majorStart : w.majorStart - majorSize + 1, 0,
                                w.steps);
    w.last = std::clamp<Coord>(w.majorStep > 0 ? majorSize - w.majorStart : w.majorStart + 1, 0,
                               w.steps);
    return w;
}

bool dottedLine(const Raster& r)
{
    return r.penStyle == PenStyle::Dotted && r.penWidth <= 1;
}

QRect clippedRect(const Raster& r, Coord x1, Coord y1, Coord x2, Coord y2)
{
    x1 = std::max<Coord>(x1, 0);
    y1 = std::max<Coord>(y1, 0);
    x2 = std::min<Coord>(x2, rasterWidth(r));
    y2 = std::min<Coord>(y2, rasterHeight(r));
    if (x1 >= x2 || y1 >= y2)
        return {};
    return QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
}
} // namespace

void addBoxCover(RasterCover& cover, const Raster& r, int left, int top, int right, int bottom,
                 bool solidFill, int order)
{
    Coord x1 = left, y1 = top, x2 = right, y2 = bottom;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2 || !rasterHasSurface(r) || cover.uncovered == 0)
        return;
    const int w = rasterWidth(r);
    const int h = rasterHeight(r);
    if (solidFill)
        addRect(cover, w, h, x1, y1, x2, y2, order);
    if (r.penStyle == PenStyle::Dotted && r.penWidth <= 1)
        return;
    const int t = std::max(1, r.penWidth);
    const Coord outerLeft = bandStart(x1, t);
    const Coord outerTop = bandStart(y1, t);
    const Coord outerRight = bandStart(x2 - 1, t) + t;
    const Coord outerBottom = bandStart(y2 - 1, t) + t;
    addRect(cover, w, h, outerLeft, outerTop, outerRight, outerTop + t, order);
    addRect(cover, w, h, outerLeft, outerBottom - t, outerRight, outerBottom, order);
    addRect(cover, w, h, outerLeft, outerTop, outerLeft + t, outerBottom, order);
    addRect(cover, w, h, outerRight - t, outerTop, outerRight, outerBottom, order);
}

QRect boxReach(const Raster& r, int left, int top, int right, int bottom)
{
    Coord x1 = left, y1 = top, x2 = right, y2 = bottom;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return {};
    const int t = std::max(1, r.penWidth);
    return clippedRect(r, bandStart(x1, t), bandStart(y1, t), bandStart(x2 - 1, t) + t,
                       bandStart(y2 - 1, t) + t);
}

void addLineCover(RasterCover& cover, const Raster& r, int x1, int y1, int x2, int y2, int order)
{
    const auto walk = lineWalk(r, x1, y1, x2, y2);
    if (!walk || dottedLine(r) || walk->run < CoverTile || walk->first >= walk->last ||
        cover.uncovered == 0)
        return;
    const LineWalk& w = *walk;
    const int width = rasterWidth(r);
    const int height = rasterHeight(r);
    if (w.minorSpan == 0) {
        const Coord a = w.major(w.first);
        const Coord b = w.major(w.last - 1);
        const Coord from = w.runStart(0);
        if (w.xMajor)
            addRect(cover, width, height, std::min(a, b), from, std::max(a, b) + 1, from + w.run,
                    order);
        else
            addRect(cover, width, height, from, std::min(a, b), from + w.run, std::max(a, b) + 1,
                    order);
        return;
    }
    // An aslant line: a tile of the major axis is wholly painted where every one of its pixels
    // is a step of the line, and across it where all their runs overlap.
    const int majorSize = w.xMajor ? width : height;
    const int majorTiles = w.xMajor ? cover.columns : cover.rows;
    const int minorSize = w.xMajor ? height : width;
    const int minorTiles = w.xMajor ? cover.rows : cover.columns;
    // Through the painter the line is drawLine's band with smooth edges, which strays up to a
    // pixel from the runs across the major axis: only what lies that far inside them is
    // certainly painted.
    const bool smooth = rasterThroughPainter(r);
    const Coord lo = std::min(w.major(w.first), w.major(w.last - 1));
    const Coord hi = std::max(w.major(w.first), w.major(w.last - 1)) + 1;
    const auto [firstTile, lastTile] = wholeTiles(lo, hi, majorSize, majorTiles);
    for (int tile = firstTile; tile < lastTile && cover.uncovered > 0; ++tile) {
        // The runs move one way only along the line, so the tile's two end pixels bound them.
        const Coord firstPixel = Coord{tile} * CoverTile;
        const Coord lastPixel = std::min<Coord>(firstPixel + CoverTile, majorSize) - 1;
        const Coord startA = w.runStart((firstPixel - w.majorStart) * w.majorStep);
        const Coord startB = w.runStart((lastPixel - w.majorStart) * w.majorStep);
        Coord from = std::max(startA, startB);
        Coord to = std::min(startA, startB) + w.run;
        if (smooth) {
            from += 1;
            to -= 1;
        }
        const auto [a, b] = wholeTiles(from, to, minorSize, minorTiles);
        for (int across = a; across < b; ++across)
            if (w.xMajor)
                markTile(cover, tile, across, order);
            else
                markTile(cover, across, tile, order);
    }
}

QRect lineReach(const Raster& r, int x1, int y1, int x2, int y2)
{
    const auto walk = lineWalk(r, x1, y1, x2, y2);
    if (!walk || walk->first >= walk->last)
        return {};
    const LineWalk& w = *walk;
    const Coord a = w.major(w.first);
    const Coord b = w.major(w.last - 1);
    const Coord fromA = w.runStart(w.first);
    const Coord fromB = w.runStart(w.last - 1);
    const Coord majorLo = std::min(a, b);
    const Coord majorHi = std::max(a, b) + 1;
    // The smooth band drawn through the painter reaches up to a pixel beyond the runs.
    const Coord stray = rasterThroughPainter(r) && w.minorSpan != 0 ? 1 : 0;
    const Coord minorLo = std::min(fromA, fromB) - stray;
    const Coord minorHi = std::max(fromA, fromB) + w.run + stray;
    return w.xMajor ? clippedRect(r, majorLo, minorLo, majorHi, minorHi)
                    : clippedRect(r, minorLo, majorLo, minorHi, majorHi);
}
