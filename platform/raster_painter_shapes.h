#pragma once

#include "platform/raster.h"

// drawBox, drawBoxPart and drawLine on a raster that draws through its painter's scale (a
// scaled raster, a vector device): the same shapes, in canvas coordinates, as paths and
// rectangles the device draws at its own resolution. Only what lies inside the canvas (and the
// part, when given) is drawn, so a shape of any size costs what shows of it.
void drawBoxThroughPainter(Raster& r, int x1, int y1, int x2, int y2, Colour outline, BoxFill fill,
                           Colour fillColour, int cornerRadius, const QRect* part);
// A line of a pen wider than a pixel is drawn as the band of drawLine's pixels (lineBand).
void drawLineThroughPainter(Raster& r, int x1, int y1, int x2, int y2, Colour colour,
                            const QRect* part = nullptr);
