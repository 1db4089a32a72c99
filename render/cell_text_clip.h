#pragma once

#include "render/cell_geometry.h"

#include <QRect>

#include <optional>

struct Raster;

// The pixels a cell's box covers (a merged master's whole box, its outline included): its
// text shows only there, so a text too long or too wide for its box never spills over the
// paper or other cells.
QRect cellTextClip(const CellBox& box);

// Keeps the text printed on the target inside the clip while it lives.
class CellTextClipScope {
  public:
    CellTextClipScope(Raster& target, const QRect& clip);
    ~CellTextClipScope();
    CellTextClipScope(const CellTextClipScope&) = delete;
    CellTextClipScope& operator=(const CellTextClipScope&) = delete;

  private:
    Raster& target_;
    std::optional<QRect> previous_;
};
