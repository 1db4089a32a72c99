#pragma once

#include <QRect>

struct ShapeCover;

// The part of a shape's reach that boxes and lines painted later can leave showing: the
// smallest rectangle of whole cover tiles holding every tile of the reach that they do not
// paint wholly. Empty when the shape cannot show at all; the whole reach when no cover was
// made.
QRect shownPartOfReach(const ShapeCover& shapes, const QRect& reach, int order);
