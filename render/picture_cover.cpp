#include "render/picture_cover.h"

#include <algorithm>
#include <utility>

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
    // A row whose covered run spans every picture's columns hides each earlier picture there
    // and can grow no further, so it is stepped over: a stack of thousands of slots running
    // off the canvas then costs what its rows still open cost, not a canvas height per
    // picture. Each row leads to the first row from it on that is still open.
    int allLeft = raster_.right() + 1;
    int allRight = raster_.left();
    for (const Entry& entry : entries_) {
        allLeft = std::min(allLeft, entry.opaque.left());
        allRight = std::max(allRight, entry.opaque.right() + 1);
    }
    std::vector<int> nextOpen(static_cast<std::size_t>(raster_.height()) + 1);
    for (std::size_t y = 0; y < nextOpen.size(); ++y)
        nextOpen[y] = int(y);
    const auto openFrom = [&nextOpen](int y) {
        int root = y;
        while (nextOpen[std::size_t(root)] != root)
            root = nextOpen[std::size_t(root)];
        while (nextOpen[std::size_t(y)] != root)
            y = std::exchange(nextOpen[std::size_t(y)], root);
        return root;
    };
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const int left = entry->opaque.left();
        const int right = entry->opaque.right() + 1;
        int shownLeft = right;
        int shownRight = left;
        int shownTop = -1;
        int shownBottom = -1;
        for (int y = openFrom(entry->opaque.top()); y <= entry->opaque.bottom();
             y = openFrom(y + 1)) {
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
            if (a <= allLeft && b >= allRight)
                nextOpen[std::size_t(y)] = y + 1;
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
