#include "render/picture_cover.h"

#include <algorithm>

PictureCover::PictureCover(int width, int height)
    : raster_(0, 0, std::max(width, 0), std::max(height, 0))
{
}

void PictureCover::add(const QRect& opaque, int order)
{
    const QRect shown = opaque & raster_;
    if (!shown.isEmpty())
        entries_.push_back({order, shown, shown});
}

void PictureCover::finish()
{
    // From the last picture to the first, each row keeps the run of pixels the pictures
    // after the current one cover: [from, to), empty when from == to.
    std::vector<int> from(static_cast<std::size_t>(raster_.height()), 0);
    std::vector<int> to(static_cast<std::size_t>(raster_.height()), 0);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const int left = entry->opaque.left();
        const int right = entry->opaque.right() + 1;
        int shownLeft = right;
        int shownRight = left;
        int shownTop = -1;
        int shownBottom = -1;
        for (int y = entry->opaque.top(); y <= entry->opaque.bottom(); ++y) {
            int& a = from[std::size_t(y)];
            int& b = to[std::size_t(y)];
            // What the covered run leaves of [left, right), as one span.
            int l = left;
            int r = right;
            if (a < b) {
                if (a <= l && b >= r)
                    l = r;
                else if (a <= l && b > l)
                    l = b;
                else if (b >= r && a < r)
                    r = a;
            }
            if (l < r) {
                shownLeft = std::min(shownLeft, l);
                shownRight = std::max(shownRight, r);
                if (shownTop < 0)
                    shownTop = y;
                shownBottom = y;
            }
            // This picture joins the covered run when they meet; otherwise the wider stays.
            if (a == b) {
                a = left;
                b = right;
            } else if (left <= b && right >= a) {
                a = std::min(a, left);
                b = std::max(b, right);
            } else if (right - left > b - a) {
                a = left;
                b = right;
            }
        }
        entry->shown =
            shownTop < 0 ? QRect()
                         : QRect(QPoint(shownLeft, shownTop), QPoint(shownRight - 1, shownBottom));
    }
}

QRect PictureCover::uncovered(const QRect& rect, int order) const
{
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                     [](const Entry& e, int o) { return e.order < o; });
    if (it == entries_.end() || it->order != order)
        return rect & raster_;
    return rect & it->shown;
}
