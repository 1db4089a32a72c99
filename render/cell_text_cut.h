#pragma once

#include "render/cell_geometry.h"

#include <memory>
#include <string_view>

struct CellTextCache;
struct Raster;
struct RasterFont;
struct TableGrid;

// Whether the text laid out in the area at (x, y), w x h, reaches past the box it is kept to:
// a character cell of one of its lines lies partly or wholly outside, so some of it is cut.
bool cellTextCutByBox(std::u16string_view text, int alignment, int x, int y, int w, int h,
                      const RasterFont& font, const CellBox& box, CellTextCache* cache);

// The same asked of a table cell of the grid (the master of a merged box), as the editor
// paints it; false for cells that show no text.
bool isCellTextCut(const TableGrid& grid, int row, int column, int charsetCode);

// The editor's sign on a box whose text is cut: a small triangle in its bottom-right corner,
// inside the box.
void drawCutTextSign(Raster& target, const CellBox& box);
