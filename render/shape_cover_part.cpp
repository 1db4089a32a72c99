/*
 * Finds the smallest rectangle of whole cover tiles holding every tile of a reach whose coveredBy
 * entry does not exceed order, reading each tile row directly or through firstShownTile and
 * lastShownTile when hasCurrentMinima holds, and uniting the rows' spans.
 */
#include "render/shape_cover_part.h"

#include "render/shape_cover.h"

#include <algorithm>

QRect shownPartOfReach(const ShapeCover& shapes, const QRect& reach, int order)
{
    const RasterCover& cover = shapes.cover;
    // With no cover, the reach is only widened left and up to tile edges; its bottom-right stays
    // where it was.
    if (cover.columns <= 0) {
        if (reach.isEmpty())
            return {};
        // Floor division, so negative edges round down: with v = -1, (-v - 1) / CoverTile is 0 and
        // the result is -1, one tile left of zero.
        const auto down = [](int v) {
            return v >= 0 ? v / CoverTile : -((-v - 1) / CoverTile) - 1;
        };
        return QRect(QPoint(down(reach.left()) * CoverTile, down(reach.top()) * CoverTile),
                     reach.bottomRight());
    }
    const QRect grid(0, 0, cover.columns * CoverTile, cover.rows * CoverTile);
    const QRect shown = reach & grid;
    if (shown.isEmpty())
        return {};
    const int left = shown.left() / CoverTile;
    const int right = shown.right() / CoverTile;
    const int top = shown.top() / CoverTile;
    const int bottom = shown.bottom() / CoverTile;
    // Inverted on purpose, so the first shown row sets both columns through min and max.
    int firstColumn = right + 1;
    int lastColumn = left - 1;
    int firstRow = -1;
    int lastRow = -1;
    const bool minima = hasCurrentMinima(cover);
    for (int row = top; row <= bottom; ++row) {
        int from = left;
        int to = right;
        if (minima) {
            from = firstShownTile(cover, row, left, right, order);
            if (from < 0)
                continue;
            to = lastShownTile(cover, row, left, right, order);
        } else {
            const int* tiles =
                cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
            while (from <= right && tiles[from] > order)
                ++from;
            if (from > right)
                continue;
            // Stops at from at the latest, since tiles[from] is already known not to exceed order.
            while (tiles[to] > order)
                --to;
        }
        firstColumn = std::min(firstColumn, from);
        lastColumn = std::max(lastColumn, to);
        if (firstRow < 0)
            firstRow = row;
        lastRow = row;
    }
    if (firstRow < 0)
        return {};
    // Whole tiles, so the result may stretch past the reach; callers intersect it.
    return QRect(
        QPoint(firstColumn * CoverTile, firstRow * CoverTile),
        QPoint(lastColumn * CoverTile + CoverTile - 1, lastRow * CoverTile + CoverTile - 1));
}
