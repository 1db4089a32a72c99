#pragma once

#include "platform/raster.h"

struct CellSpans;
struct TableGrid;

// What the cells' boxes and connector lines paint wholly, each at its cell's place in the
// painting order (row * columns + column), so that a box or line hidden by later ones is not
// drawn. A pen thousands of pixels wide makes every box and line fill much of the canvas, and
// drawing each in turn costs a canvas per shape for nothing. Boxes and lines are opaque; the
// texts, pictures and icons drawn between them are left out, as they only add to what shows.
struct ShapeCover {
    RasterCover cover;
    // The first cell from which on the shapes hide the whole target; 0 when they never do.
    int firstShown = 0;
};

// Built with the pen the paint uses already set on the target.
ShapeCover coverOfShapes(const Raster& target, const TableGrid& grid, const CellSpans& spans,
                         int rows, int columns, int offsetX, int offsetY, bool exportMode);

// Whether a shape reaching that part of the target, drawn at that place, cannot show.
bool hiddenByLaterShapes(const ShapeCover& shapes, const QRect& reach, int order);
