#include "render/shown_text_clip.h"

#include "platform/raster.h"
#include "render/cell_text_clip.h"
#include "render/shape_cover.h"
#include "render/shape_cover_part.h"

QRect shownTextClip(const Raster& target, const ShapeCover& shapes, const CellBox& box, int order)
{
    const QRect clip = cellTextClip(box) & QRect(0, 0, rasterWidth(target), rasterHeight(target));
    if (clip.isEmpty())
        return {};
    // Every tile outside the shown part is painted wholly by a later box or line.
    return clip & shownPartOfReach(shapes, clip, order);
}
