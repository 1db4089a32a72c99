#pragma once

struct Raster;
struct TableGrid;

// Across the strip, depth runs from the outer edge (0) to the edge that meets the canvas;
// along it, positions run from the left edge (horizontal) or the top edge (vertical).
enum class RulerOrientation { Horizontal = 0, Vertical = 1 };

// Clears the whole target to the ruler background and draws the ruler of the given kind:
// 1 millimetres with centimetre numbers, 2 pixels with numbers every 50, 3 the column or row
// numbers of the table in boxes that line up with its cells. Any other kind draws nothing
// and leaves the target as it was. `along` stretches the positions along the strip, for a
// ruler beside a zoomed page; the depth, the lines and the numbers keep their size.
void drawRuler(Raster& target, int rulerKind, RulerOrientation orientation, const TableGrid& grid,
               double along = 1.0);

void drawMetricRuler(Raster& target, RulerOrientation orientation, double along = 1.0);
void drawPixelRuler(Raster& target, RulerOrientation orientation, double along = 1.0);
void drawCellNumberRuler(Raster& target, RulerOrientation orientation, const TableGrid& grid,
                         double along = 1.0);
