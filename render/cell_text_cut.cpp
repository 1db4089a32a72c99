/*
 * Finds whether a cell's laid-out text runs past the box it is kept to, and draws the sign for
 * that case. The check lays the text out as drawing does, optionally through the layout cache, and
 * compares each line's character cell with the box's clip rectangle. The grid form rebuilds the
 * editor's placement, font and shown text for one cell before the check.
 */
#include "render/cell_text_cut.h"

#include "document/cell_record.h"
#include "document/cell_spans.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_text.h"
#include "render/cell_text_cache.h"
#include "render/cell_text_clip.h"
#include "render/number_format.h"
#include "render/numeric_text.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int SignSide = 7;

// A cell showing a number is judged by its formatted form with the surrounding spaces trimmed; a
// format of nothing but spaces gives an empty text, which is never cut.
std::u16string shownNumber(const CellRecord& cell)
{
    const std::string formatted =
        formatNumber(leadingNumber(cellTextView(cell)), cell.numberFormat);
    const auto first = formatted.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = formatted.find_last_not_of(' ');
    return utf8ToUtf16(formatted.substr(first, last - first + 1));
}

} // namespace

bool cellTextCutByBox(std::u16string_view text, int alignment, int x, int y, int w, int h,
                      const RasterFont& font, const CellBox& box, CellTextCache* cache)
{
    if (text.empty())
        return false;
    // Without a cache, the plan lives in this optional for the rest of the call.
    std::optional<CellTextPlan> uncached;
    const CellTextPlan* plan = nullptr;
    if (cache) {
        const CellTextKey key{font.serial, alignment, w, h, text};
        CachedCellText* entry = cache->find(key);
        if (!entry)
            entry =
                &cache->insert(key, planCellText(text, alignment, w, h, RasterTextMeasure(font)));
        plan = &entry->plan;
    } else {
        uncached = planCellText(text, alignment, w, h, RasterTextMeasure(font));
        plan = &*uncached;
    }
    const QRect clip = cellTextClip(box);
    // A line's character cell spans ascent plus descent. 64-bit arithmetic keeps positions near
    // the int range from overflowing when widths are added.
    const std::int64_t cell = std::int64_t{font.ascent} + font.descent;
    for (const PlannedLine& line : plan->lines) {
        const PrintOp op = placeLine(*plan, line, x, y);
        const std::int64_t along = measureText(font, text.substr(op.begin, op.length)).width;
        // Turned text runs down from its position with its letters to the left of it.
        const std::int64_t left = plan->vertical ? op.x - cell : op.x;
        const std::int64_t top = op.y;
        const std::int64_t right = plan->vertical ? op.x : op.x + along;
        const std::int64_t bottom = plan->vertical ? op.y + along : op.y + cell;
        // The clip's right and bottom are inclusive, so a line may end exactly one past them. The
        // first line found outside decides the result.
        if (left < clip.left() || top < clip.top() || right > std::int64_t{clip.right()} + 1 ||
            bottom > std::int64_t{clip.bottom()} + 1)
            return true;
    }
    return false;
}

bool isCellTextCut(const TableGrid& grid, int row, int column, int charsetCode)
{
    if (row < 0 || column < 0 || row >= grid.rows || column >= grid.columns)
        return false;
    const CellRecord& cell = grid.at(row, column);
    // Only cells in the table, not cancelled, with a zero merge field and non-empty text are
    // checked.
    if (cell.inTable != 1 || cell.cancelled != 0 || cell.merge != 0 || cell.text[0] == u'\0')
        return false;
    CellSpans spans;
    // Spans are recomputed for the whole grid on every call.
    computeSpans(grid, grid.rows, grid.columns, spans);
    const int s = grid.separation;
    // Placed as the canvas paints the table, two pixels in from its corner.
    const CellPlacement p{column * s + 2, row * s + 2, spans.acrossOf(row, column) * s,
                          spans.downOf(row, column) * s};
    const CellBox box = cellBox(cell, p);
    const auto font = makeCellFont(readText(cell.fontName), cell.fontSize, cellStyleBits(cell),
                                   cell.alignment, charsetCode);
    if (!font)
        return false;
    const int t = grid.lineThickness;
    // The formatted number is held in its own string so that the view taken of it stays valid
    // through the check.
    const std::u16string number = cell.numericText == 1 ? shownNumber(cell) : std::u16string();
    const std::u16string_view text = cell.numericText == 1 ? number : cellTextView(cell);
    // The text area starts one line thickness in from the box's top-left corner and is one
    // thickness smaller in each direction. No cache is used here.
    return cellTextCutByBox(text, cell.alignment, box.x1 + t, box.y1 + t, box.width - t,
                            box.height - t, *font, box, nullptr);
}

void drawCutTextSign(Raster& target, const CellBox& box)
{
    const QRect clip = cellTextClip(box);
    // The triangle's legs are at most 7 pixels and at most half the clip's width and height. A 10
    // × 6 clip gives min(7, 5, 3) = 3; below 2, nothing is drawn.
    const int side = std::min({SignSide, clip.width() / 2, clip.height() / 2});
    if (side < 2)
        return;
    const QPoint corner(clip.right() - 1, clip.bottom() - 1);
    // The square the triangle takes is passed to forgetTileColours, when the target has both tile
    // colours and a later cover, even when painting then stops for an inactive painter.
    if (target.tileColours && target.laterCover)
        forgetTileColours(*target.tileColours, *target.laterCover,
                          QRect(corner - QPoint(side, side), corner));
    QPainter& p = rasterPainter(target);
    if (!p.isActive())
        return;
    // The transform is reset and clipping turned off so that the corner is placed in raw pixels
    // and shows outside any text clip. Without antialiasing, every pixel of the triangle is either
    // painted fully or not at all.
    p.save();
    p.setWorldTransform(QTransform());
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0, 0));
    p.drawPolygon(QPolygon({corner, corner - QPoint(side, 0), corner - QPoint(0, side)}));
    p.restore();
}
