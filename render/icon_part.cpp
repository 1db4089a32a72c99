#include "render/icon_part.h"

#include "platform/raster.h"
#include "render/shape_cover_rows.h"

std::optional<std::vector<QRect>> shownIconParts(const Raster& target, const ShapeCover& shapes,
                                                 const QRect& icon, int order)
{
    if (!rasterThroughPainter(target))
        return std::nullopt;
    const QRect onCanvas = icon & QRect(QPoint(0, 0), rasterSize(target));
    if (onCanvas.isEmpty())
        return std::vector<QRect>();
    std::vector<QRect> parts;
    for (const QRect& part : shownRowsOfReach(shapes, onCanvas, order))
        if (const QRect inside = part & onCanvas; !inside.isEmpty())
            parts.push_back(inside);
    if (!rasterOnDevice(target) || parts.empty())
        return parts;
    // A vector page costs the same whatever part of an icon it shows, and its viewer draws it
    // smoothed, which would leave a hairline where parts meet: there the icon is drawn once,
    // over all its parts and a tile into what later shapes paint over, so that they hide its
    // edges.
    QRect all;
    for (const QRect& part : parts)
        all |= part;
    return std::vector<QRect>{all.adjusted(-CoverTile, -CoverTile, CoverTile, CoverTile) &
                              onCanvas};
}
