#include "platform/raster.h"

#include "platform/raster_painter_shapes.h"
#include "platform/raster_pixels.h"

#include <cassert>

// A box of a pen or size far beyond the canvas, most of which later boxes paint over, is
// drawn only where it can show: filling the rest for nothing costs a canvas per box.
void drawBoxPart(Raster& r, int x1, int y1, int x2, int y2, Colour outline, BoxFill fill,
                 Colour fillColour, const QRect& part)
{
    assert(part.isEmpty() || (part.left() % 8 == 0 && part.top() % 8 == 0));
    if (rasterThroughPainter(r)) {
        if (!part.isEmpty())
            drawBoxThroughPainter(r, x1, y1, x2, y2, outline, fill, fillColour, 0, &part);
        return;
    }
    const PixelView whole = writablePixels(r);
    if (whole.empty())
        return;
    const QRect clip = part & QRect(0, 0, whole.width, whole.height);
    if (clip.isEmpty())
        return;
    // The part's pixels, with the part's top-left corner as their origin: offsets by whole
    // pattern periods leave every pixel as it was.
    const PixelView view{whole.row(clip.top()) + clip.left(), whole.stride, clip.width(),
                         clip.height()};
    drawBoxPixels(view, r.penWidth, r.penStyle, std::int64_t{x1} - clip.left(),
                  std::int64_t{y1} - clip.top(), std::int64_t{x2} - clip.left(),
                  std::int64_t{y2} - clip.top(), outline, fill, fillColour, 0);
}
