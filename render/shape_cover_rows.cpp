/*
 * Splits the part of a reach that later shapes can leave showing into one rectangle of whole tiles
 * per tile row, spanning the first to the last tile whose coveredBy entry does not exceed order,
 * and joins adjacent rows with the same span.
 */
#include "render/shape_cover_rows.h"

#include "render/shape_cover.h"

#include <algorithm>

std::vector<QRect> shownRowsOfReach(const ShapeCover& shapes, const QRect& reach, int order)
{
    const RasterCover& cover = shapes.cover;
    if (reach.isEmpty())
        return {};
    // With no cover the reach comes back whole, not widened to tile edges.
    if (cover.columns <= 0)
        return {reach};
    const QRect shown = reach & QRect(0, 0, cover.columns * CoverTile, cover.rows * CoverTile);
    if (shown.isEmpty())
        return {};
    const int left = shown.left() / CoverTile;
    const int right = shown.right() / CoverTile;
    const bool minima = hasCurrentMinima(cover);
    std::vector<QRect> rects;
    int runFrom = -1, runTo = -1; // the tiles shown in the rows of the last rectangle
    for (int row = shown.top() / CoverTile; row <= shown.bottom() / CoverTile; ++row) {
        int from = left;
        int to = right;
        if (minima) {
            from = firstShownTile(cover, row, left, right, order);
            to = from < 0 ? -1 : lastShownTile(cover, row, left, right, order);
        } else {
            const int* tiles =
                cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
            while (from <= right && tiles[from] > order)
                ++from;
            // The guard on from keeps the scan from running past it when no tile of the row shows.
            while (to >= from && tiles[to] > order)
                --to;
            if (from > right)
                from = to = -1;
        }
        // A row with nothing shown ends the run, so the next row starts a new rectangle even with
        // an equal span.
        if (from < 0) {
            runFrom = -1;
            continue;
        }
        const QRect tiles(from * CoverTile, row * CoverTile, (to - from + 1) * CoverTile,
                          CoverTile);
        // Example: rows 3 and 4 both showing tiles 2 to 5 become one rectangle two tiles high.
        if (from == runFrom && to == runTo && !rects.empty() &&
            rects.back().bottom() + 1 == tiles.top())
            rects.back().setBottom(tiles.bottom());
        else
            rects.push_back(tiles);
        runFrom = from;
        runTo = to;
    }
    return rects;
}
