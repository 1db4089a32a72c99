#pragma once

#include <QRect>

#include <optional>
#include <vector>

struct Raster;
struct ShapeCover;

// The parts of an icon stretched over the rectangle that the boxes and lines painted after it
// leave showing, on a raster drawn through the painter: there an icon in a slot far larger
// than the canvas costs every device pixel it covers, as many as the scale squared times the
// canvas, though later boxes mostly hide it. None when nothing of it shows; no answer on the
// classic raster, whose icons are drawn whole as they always were (the canvas bounds their
// cost).
std::optional<std::vector<QRect>> shownIconParts(const Raster& target, const ShapeCover& shapes,
                                                 const QRect& icon, int order);
