#pragma once

#include <QRect>

#include <vector>

// Which parts of a raster a picture painted later hides. Pictures are opaque, so where a
// table full of large slots stacks them, each shows only what the later ones leave: drawing
// just that keeps the cost of a paint near one canvas instead of one canvas per cell.
// Kept per row of pixels as one covered run, which is exact for pictures that overlap in a
// chain (the usual stack of slots running off the canvas) and errs on the side of drawing.
class PictureCover {
  public:
    PictureCover(int width, int height);

    // A picture drawn as the order-th, covering the rectangle completely; orders rise.
    void add(const QRect& opaque, int order);
    // Works out what each picture leaves visible; call once, after the last add.
    void finish();
    // The smallest rectangle within rect that holds everything of rect not hidden by a
    // picture added with a later order; empty when all of it is hidden.
    QRect uncovered(const QRect& rect, int order) const;

  private:
    struct Entry {
        int order;
        QRect opaque;
        QRect shown;
    };
    QRect raster_;
    std::vector<Entry> entries_;
};
