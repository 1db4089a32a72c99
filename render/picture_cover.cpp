#include "render/picture_cover.h"

#include <algorithm>

PictureCover::PictureCover(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      columns_((std::max(width, 0) + Tile - 1) / Tile),
      rows_((std::max(height, 0) + Tile - 1) / Tile),
      lastOrder_(static_cast<std::size_t>(columns_) * rows_, -1)
{
}

void PictureCover::add(const QRect& opaque, int order)
{
    // Tiles lying wholly inside the rectangle; the last row and column of tiles may reach
    // beyond the raster, where nothing shows, so reaching the raster's edge covers them.
    const int x1 = std::max(opaque.left(), 0);
    const int y1 = std::max(opaque.top(), 0);
    const int x2 = std::min(opaque.right() + 1, width_);
    const int y2 = std::min(opaque.bottom() + 1, height_);
    if (opaque.isEmpty() || x1 >= x2 || y1 >= y2)
        return;
    const int firstColumn = (x1 + Tile - 1) / Tile;
    const int firstRow = (y1 + Tile - 1) / Tile;
    const int endColumn = x2 == width_ ? columns_ : x2 / Tile;
    const int endRow = y2 == height_ ? rows_ : y2 / Tile;
    for (int r = firstRow; r < endRow; ++r)
        std::fill_n(lastOrder_.begin() + std::ptrdiff_t(r) * columns_ + firstColumn,
                    std::max(0, endColumn - firstColumn), order);
}

QRect PictureCover::uncovered(const QRect& rect, int order) const
{
    if (rect.isEmpty())
        return {};
    const int firstColumn = std::max(rect.left(), 0) / Tile;
    const int firstRow = std::max(rect.top(), 0) / Tile;
    const int lastColumn = std::min(columns_ - 1, rect.right() / Tile);
    const int lastRow = std::min(rows_ - 1, rect.bottom() / Tile);
    QRect open;
    for (int r = firstRow; r <= lastRow; ++r) {
        const int* row = lastOrder_.data() + std::ptrdiff_t(r) * columns_;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            if (row[c] <= order)
                open |= QRect(c * Tile, r * Tile, Tile, Tile);
        }
    }
    return open & rect;
}
