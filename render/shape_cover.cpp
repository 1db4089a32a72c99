/*
 * Works out which parts of the target the cells' boxes and connector lines paint wholly, walking
 * the cells from the last painted back to the first. coverOfShapes builds that cover once, with
 * the paint's pen already set. hiddenByLaterShapes then asks it, for each shape, whether shapes
 * later in the painting order hide it.
 */
#include "render/shape_cover.h"

#include "document/cell_spans.h"
#include "document/table_grid.h"
#include "render/cell_geometry.h"

ShapeCover coverOfShapes(const Raster& target, const TableGrid& grid, const CellSpans& spans,
                         int rows, int columns, int offsetX, int offsetY, bool exportMode)
{
    ShapeCover shapes{startRasterCover(target), 0};
    RasterCover& cover = shapes.cover;
    // Only a pen at least a tile wide, or a filled box, paints a tile wholly; a table of thin
    // lines and unfilled boxes is not walked at all.
    const bool widePen = target.penWidth >= CoverTile;
    const int s = grid.separation;
    // Walking backwards means that once the cover first fills the target, every cell before the
    // current one is wholly hidden, so the walk stops there.
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c) {
            const CellRecord& cell = grid.at(r, c);
            if (cell.cancelled != 0 || cell.merge != 0)
                continue;
            // With 10 columns, row 2 column 3 has order 23, its place in the painting sequence.
            const int order = r * columns + c;
            const CellPlacement p{c * s + offsetX, r * s + offsetY, spans.acrossOf(r, c) * s,
                                  spans.downOf(r, c) * s};
            const CellBox b = cellBox(cell, p);
            const bool free = cell.selected == 0 && cell.inTable != 1;
            const bool tableContent = cell.selected == 0 && !free && cell.marked == 0;
            // In export mode a free cell adds no box cover.
            const bool boxDrawn = !(free && exportMode);
            // A table cell without a fill colour paints only its outline, so its box counts as
            // unfilled.
            const bool solid = !tableContent || cell.backColour != NoFillColour;
            if (boxDrawn && (solid || widePen))
                addBoxCover(cover, target, b.x1, b.y1, b.x2, b.y2, solid, order);
            if (widePen && (cell.selected != 0 || free)) {
                if (cell.vertLineOn == 1) {
                    const ConnectorLine l = verticalLine(cell, p);
                    addLineCover(cover, target, l.x1, l.y1, l.x2, l.y2, order);
                }
                if (cell.horzLineOn == 1) {
                    const ConnectorLine l = horizontalLine(cell, p);
                    addLineCover(cover, target, l.x1, l.y1, l.x2, l.y2, order);
                }
            }
            if (coversRaster(cover)) {
                shapes.firstShown = order;
                finishRasterCover(shapes.cover);
                return shapes;
            }
        }
    }
    finishRasterCover(shapes.cover);
    return shapes;
}

bool hiddenByLaterShapes(const ShapeCover& shapes, const QRect& reach, int order)
{
    // An empty reach draws nothing, so it counts as hidden.
    if (reach.isEmpty())
        return true;
    return hiddenByLaterDrawing(shapes.cover,
                                QRectF(reach.x(), reach.y(), reach.width(), reach.height()), order);
}
