#pragma once

#include "render/cell_geometry.h"

#include <QRect>

struct Raster;
struct ShapeCover;

// The part of a cell's text clip that the boxes and lines of later cells can leave showing.
// Letters of thousands of pixels in boxes reaching far beyond the canvas would otherwise be
// filled over most of the canvas for each cell, only for the next cells' boxes to paint over
// them. Empty when none of the clip can show.
QRect shownTextClip(const Raster& target, const ShapeCover& shapes, const CellBox& box, int order);
