#pragma once

#include <QRect>

#include <vector>

struct ShapeCover;

// The part of a shape's reach that boxes and lines painted later can leave showing, as
// rectangles of whole cover tiles that do not overlap: in each row of tiles, from the first to
// the last tile they do not paint wholly, rows alike joined. Tighter than the one rectangle of
// shownPartOfReach where what shows is ragged, as along the paper's edge beside a table of
// huge boxes. None when the shape cannot show at all; the whole reach when no cover was made.
std::vector<QRect> shownRowsOfReach(const ShapeCover& shapes, const QRect& reach, int order);
