#include "render/cell_text_clip.h"

#include "platform/raster.h"

#include <algorithm>

QRect cellTextClip(const CellBox& box)
{
    const int left = std::min(box.x1, box.x2);
    const int top = std::min(box.y1, box.y2);
    const int right = std::max(box.x1, box.x2);
    const int bottom = std::max(box.y1, box.y2);
    // Boxes exclude their right and bottom edge.
    return QRect(left, top, right - left, bottom - top);
}

CellTextClipScope::CellTextClipScope(Raster& target, const QRect& clip)
    : target_(target), previousClip_(target.textClip), tileColours_(target.tileColours)
{
    target_.textClip = clip;
    if (tileColours_ && target_.laterCover)
        forgetTileColours(*tileColours_, *target_.laterCover,
                          clip & QRect(0, 0, rasterWidth(target_), rasterHeight(target_)));
    target_.tileColours = nullptr;
}

CellTextClipScope::~CellTextClipScope()
{
    target_.textClip = previousClip_;
    target_.tileColours = tileColours_;
}

void keepCoverInsideClip(RasterCover& cover, const std::vector<int>& before, int uncoveredBefore,
                         const QRect& clip, const Raster& target)
{
    if (cover.uncovered == uncoveredBefore)
        return;
    const QRect canvas(0, 0, rasterWidth(target), rasterHeight(target));
    for (int row = 0; row < cover.rows; ++row) {
        for (int column = 0; column < cover.columns; ++column) {
            const std::size_t at = std::size_t(row) * std::size_t(cover.columns) + column;
            if (before[at] >= 0 || cover.coveredBy[at] < 0)
                continue;
            const QRect tile =
                QRect(column * CoverTile, row * CoverTile, CoverTile, CoverTile) & canvas;
            if (!clip.contains(tile)) {
                cover.coveredBy[at] = -1;
                ++cover.uncovered;
            }
        }
    }
}
