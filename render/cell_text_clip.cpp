/*
 * Turns a cell box into the inclusive pixel rectangle its text may paint in, and sets that
 * rectangle as a raster's text clip for the life of a scope.
 */
#include "render/cell_text_clip.h"

#include "platform/raster.h"

#include <algorithm>
#include <cstdint>

// Corners may come in either order. For x1 = 20 and x2 = 10, left is 10 and right is 19, so the
// rectangle is 10 pixels wide, because QRect's corner form includes both ends.
QRect cellTextClip(const CellBox& box)
{
    const int left = std::min(box.x1, box.x2);
    const int top = std::min(box.y1, box.y2);
    const int right = std::max(box.x1, box.x2);
    const int bottom = std::max(box.y1, box.y2);
    // Boxes exclude their right and bottom edge.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Saves whatever clip was set, nothing included, so nested scopes restore their clips in reverse
// order.
CellTextClipScope::CellTextClipScope(Raster& target, const QRect& clip)
    : target_(target), previous_(target.textClip)
{
    target_.textClip = clip;
}

CellTextClipScope::~CellTextClipScope()
{
    target_.textClip = previous_;
}
