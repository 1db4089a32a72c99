#pragma once

#include "render/cell_geometry.h"

#include <QRect>

#include <optional>
#include <vector>

struct Raster;
struct RasterCover;
struct RasterTileColours;

// The pixels a cell's box covers (a merged master's whole box): its text is drawn only there,
// so a text too long or too wide for its box never spills over the paper or other cells.
QRect cellTextClip(const CellBox& box);

// Keeps the text printed on the target inside the clip while it lives. The tiles' colours of
// turned letters are not followed meanwhile: the clipped area's tiles become unknown, since
// what the letters fill there is no longer the whole glyph.
class CellTextClipScope {
  public:
    CellTextClipScope(Raster& target, const QRect& clip);
    ~CellTextClipScope();
    CellTextClipScope(const CellTextClipScope&) = delete;
    CellTextClipScope& operator=(const CellTextClipScope&) = delete;

  private:
    Raster& target_;
    std::optional<QRect> previousClip_;
    RasterTileColours* tileColours_;
};

// Takes back from the cover the tiles added since `before` (the cover's tiles then) that do not
// lie wholly inside the clip: clipped letters paint nothing beyond it.
void keepCoverInsideClip(RasterCover& cover, const std::vector<int>& before, int uncoveredBefore,
                         const QRect& clip, const Raster& target);
