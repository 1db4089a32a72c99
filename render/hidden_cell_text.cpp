#include "render/hidden_cell_text.h"

#include "document/cell_record.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "platform/raster_ink_extent.h"
#include "render/shape_cover.h"
#include "render/text_layout.h"

#include <algorithm>
#include <cmath>

bool cellTextHidden(const Raster& target, const ShapeCover& shapes, int order,
                    std::u16string_view text, int alignment, int x, int y, int w,
                    const FontRequest& request)
{
    if (request.escapement != 0 || text.empty())
        return false;
    if (alignment != AlignLeft && alignment != AlignJustified && alignment != AlignRight &&
        alignment != AlignCentred)
        return false;
    text = text.substr(0, MaxCellTextUnits);
    // The same face and style at one size for every size.
    constexpr int ReferencePixels = 1000;
    FontRequest reference = request;
    reference.height = -ReferencePixels;
    const auto referenceFont = createFont(reference);
    if (!referenceFont)
        return false;
    const auto extent = inkExtentPerEm(*referenceFont, text);
    if (!extent)
        return false;
    const ScaledFont font = scaledFont(request, *referenceFont);
    // Every line is part of the text, so none is wider than the whole text set on one line
    // (give or take a pixel a glyph of rounding); lines run down from y, one line height apart,
    // in the rows of the line table.
    const double em = font.em;
    const double widest = extent->advance * em + extent->glyphs + 4 + em / 16;
    double firstStart = x;
    double lastStart = x;
    if (alignment == AlignRight) {
        firstStart = x + w - widest - 4;
        lastStart = x + w;
    } else if (alignment == AlignCentred) {
        firstStart = x + (w - widest) / 2 - 2;
        lastStart = x + w / 2.0 + 2;
    } else if (alignment == AlignJustified) {
        // Justification moves glyphs right, the last at most to the widest line's end.
        lastStart = x + widest;
    }
    // A word too wide for its cell goes down to the last row of the line table, whatever the
    // number of lines. A line height above a pixel too many, for the rounding of the font's
    // own metrics.
    const double lastTop = y + double(LineTableSize - 1) * (font.lineHeight + 2 + em / 100);
    const QRectF reach = lineInkReach(font, *extent, firstStart, y) |
                         lineInkReach(font, *extent, lastStart, lastTop);
    const QRectF canvas(0, 0, rasterWidth(target), rasterHeight(target));
    const QRectF shown = reach & canvas;
    if (shown.isEmpty())
        return true;
    const QRect pixels(QPoint(int(std::floor(shown.left())), int(std::floor(shown.top()))),
                       QPoint(int(std::ceil(shown.right())), int(std::ceil(shown.bottom()))));
    return hiddenByLaterShapes(shapes, pixels, order);
}
