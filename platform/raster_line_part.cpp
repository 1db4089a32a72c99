#include "platform/raster.h"

#include "platform/raster_painter_shapes.h"

// A line of a pen far wider than the canvas, most of which later shapes paint over, is drawn
// through the painter only where it can show: at a high scale filling the rest costs the
// device's whole area per line for nothing. On the classic raster the line's walk already
// costs no more than the raster, and its pixels are left exactly as drawLine paints them.
void drawLinePart(Raster& r, int x1, int y1, int x2, int y2, Colour colour, const QRect& part)
{
    if (!rasterThroughPainter(r)) {
        drawLine(r, x1, y1, x2, y2, colour);
        return;
    }
    if (part.isEmpty())
        return;
    // A vector page is drawn smoothed by its viewer, which would leave a hairline where two
    // shapes cut at the same edge meet: there the part reaches a tile into what later shapes
    // paint over, so that they hide the edge.
    const QRect drawn =
        rasterOnDevice(r) ? part.adjusted(-CoverTile, -CoverTile, CoverTile, CoverTile) : part;
    drawLineThroughPainter(r, x1, y1, x2, y2, colour, &drawn);
}
