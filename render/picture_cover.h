#pragma once

#include <QRect>

#include <vector>

// Which parts of a raster a picture painted later hides. Pictures are opaque, so where a
// table full of large slots stacks them, each shows only what the later ones leave: drawing
// just that keeps the cost of a paint near one canvas instead of one canvas per cell.
// Kept in square tiles; a tile counts as hidden only when a later picture covers all of it.
class PictureCover {
  public:
    PictureCover(int width, int height);

    // A picture drawn as the order-th, covering the rectangle completely; orders rise.
    void add(const QRect& opaque, int order);
    // The smallest rectangle within rect that holds everything of rect not hidden by a
    // picture added with a later order; empty when all of it is hidden.
    QRect uncovered(const QRect& rect, int order) const;

  private:
    static constexpr int Tile = 32;
    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<int> lastOrder_; // per tile: the last order covering it whole, or -1
};
