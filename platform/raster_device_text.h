#pragma once

#include "platform/raster_shaped_text.h"

#include <QPointF>

#include <string_view>

class QPainter;

// A printed line on a vector device, as text the device keeps (searchable in a PDF, <text> in
// an SVG) rather than glyph shapes: the whole line from its 96-dpi origin, or, justified, each
// word at the place the 96-dpi line gives it, so that the layout is the canvas's own. Drawn
// under the painter's transform, so that a turned line is turned text.
void drawLineAsText(QPainter& p, QPointF origin, const RasterFont& font, std::u16string_view text,
                    const ShapedText& shaped, int extra, int blanks);
