#include "render/cell_text.h"

#include "document/cell_line_breaks.h"
#include "document/cell_record.h"

#include "platform/raster.h"
#include "platform/raster_font.h"
#include "platform/raster_glyph_span.h"
#include "platform/raster_pixels.h"
#include "platform/raster_shaped_text.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <optional>

int RasterTextMeasure::width(std::u16string_view text) const
{
    return measureText(font_, text).width;
}

int RasterTextMeasure::height(std::u16string_view text) const
{
    return measureText(font_, text).height;
}

int RasterTextMeasure::fitCount(std::u16string_view text, int maxWidth) const
{
    return ::fitCount(font_, text, maxWidth);
}

int RasterTextMeasure::lineHeight() const
{
    return ::lineHeight(font_);
}

namespace {

// How far any glyph may reach beyond its line; far more than any face needs.
int inkMargin(const RasterFont& font)
{
    return 8 * std::max(lineHeight(font), 1) + 8;
}

// The part of the target text can paint: the raster, or the part of it text is kept to.
struct TextBounds {
    std::int64_t left, top, right, bottom; // right and bottom excluded
};

TextBounds textBounds(const Raster& target)
{
    QRect shown(0, 0, rasterWidth(target), rasterHeight(target));
    if (target.textClip)
        shown &= *target.textClip;
    if (shown.isEmpty())
        return {0, 0, 0, 0};
    return {shown.left(), shown.top(), std::int64_t{shown.right()} + 1,
            std::int64_t{shown.bottom()} + 1};
}

// Whether lines whose tops lie between top and bottom and that start at left or further right
// could put a pixel on the target. Pushed-down text often lies far below the canvas or its box;
// printing it would only be clipped away. Turned text is always printed.
bool mayShow(const Raster& target, const RasterFont& font, int left, int top, int bottom)
{
    if (font.rotation != 0)
        return true;
    const int margin = inkMargin(font);
    const TextBounds shown = textBounds(target);
    return shown.right > shown.left && bottom + margin > shown.top && top - margin < shown.bottom &&
           left - margin < shown.right;
}

// Whether text drawn into the area at (x, y), w wide, can put no pixel on the target, told
// without laying it out: lines only run down from y, left-aligned and justified ones only
// rightwards from x, and turned text keeps to a column one character cell wide. Text pushed
// far off the canvas, or set in letters larger than the canvas, is then not shaped at all.
bool outOfReach(const Raster& target, const RasterFont& font, std::u16string_view text,
                int alignment, int x, int y, int w)
{
    const std::int64_t margin = inkMargin(font);
    const TextBounds shown = textBounds(target);
    if (shown.right <= shown.left)
        return true;
    if (alignment == AlignVerticalTop || alignment == AlignVerticalCentred) {
        // Several columns spread both ways from the middle of the area; they are few and cheap.
        if (hasLineBreak(text))
            return false;
        // The column's right edge lies within a pixel of x + (th + w) / 2; centred text may
        // start above y.
        const std::int64_t cell = std::int64_t{font.ascent} + font.descent;
        const std::int64_t right = std::int64_t{x} + (cell + w) / 2;
        return right - cell - margin - 1 >= shown.right || right + margin + 1 <= shown.left ||
               (alignment == AlignVerticalTop && std::int64_t{y} - margin >= shown.bottom);
    }
    if (std::int64_t{y} - margin >= shown.bottom)
        return true;
    return (alignment == AlignLeft || alignment == AlignJustified) &&
           std::int64_t{x} - margin >= shown.right;
}

void printPlannedLine(Raster& target, std::u16string_view text, const CellTextPlan& plan,
                      const PlannedLine& line, int x, int y)
{
    const PrintOp op = placeLine(plan, line, x, y);
    moveTextPosition(target, op.x, op.y);
    if (op.justifyBlanks > 0)
        setJustification(target, op.justifyExtra, op.justifyBlanks);
    printLine(target, text.substr(op.begin, op.length));
}

// Where the last of the hundred lines leaves the position.
void finishPosition(Raster& target, const CellTextPlan& plan, int x, int y)
{
    if (!plan.vertical && !plan.lines.empty())
        setTextPosition(target, x, y + LineTableSize * plan.lineHeight);
}

bool anyLineMayShow(const Raster& target, const CellTextPlan& plan, const RasterFont& font, int x,
                    int y)
{
    return std::any_of(plan.lines.begin(), plan.lines.end(), [&](const PlannedLine& line) {
        const PrintOp op = placeLine(plan, line, x, y);
        return mayShow(target, font, op.x, op.y, op.y);
    });
}

void printPlan(Raster& target, std::u16string_view text, const CellTextPlan& plan,
               const RasterFont& font, int x, int y)
{
    for (const PlannedLine& line : plan.lines) {
        const PrintOp op = placeLine(plan, line, x, y);
        if (mayShow(target, font, op.x, op.y, op.y))
            printPlannedLine(target, text, plan, line, x, y);
    }
    finishPosition(target, plan, x, y);
}

// Lines this close are drawn together even when one of them lies outside the target.
constexpr int MaxJoinedLineGap = 4;

bool printedThroughRaster(const RasterFont& font, std::u16string_view lineText,
                          const PlannedLine& line)
{
    return font.rotation != 0 || (line.justifyBlanks > 0 && line.justifyExtra != 0 &&
                                  lineText.find(Blank) != std::u16string_view::npos);
}

// The glyph runs of a plan's plain lines for origins of one x parity, laid out exactly as a
// printed line lays them out: the runs of its shaped text with the baseline one ascent below
// the line's top. Runs of one font without decorations on neighbouring lines become one run.
std::vector<PreparedSegment> prepare(std::u16string_view text, const CellTextPlan& plan,
                                     const RasterFont& font, int parity, std::size_t lines)
{
    std::vector<PreparedSegment> segments;
    int lastJoinable = -1;
    int lastIndex = 0;
    for (std::size_t i = 0; i < std::min(lines, plan.lines.size()); ++i) {
        const PlannedLine& line = plan.lines[i];
        const PrintOp op = placeLine(plan, line, parity, 0);
        const int left = op.x - parity;
        const std::u16string_view lineText = text.substr(op.begin, op.length);
        if (printedThroughRaster(font, lineText, line)) {
            segments.push_back(PreparedSegment{QGlyphRun(), int(i), op.y, op.y, left, QPointF()});
            lastJoinable = -1;
            continue;
        }
        const auto shaped = shapedText(font, lineText);
        const QPointF offset(left, op.y + font.ascent);
        for (const QGlyphRun& run : shaped->runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p += offset;
            const bool joinable = run.flags() == QGlyphRun::GlyphRunFlags();
            if (joinable && lastJoinable >= 0 && line.index - lastIndex <= MaxJoinedLineGap &&
                segments[std::size_t(lastJoinable)].run.rawFont() == run.rawFont()) {
                PreparedSegment& joined = segments[std::size_t(lastJoinable)];
                joined.run.setGlyphIndexes(joined.run.glyphIndexes() + run.glyphIndexes());
                joined.run.setPositions(joined.run.positions() + positions);
                joined.bottom = op.y;
                joined.left = std::min(joined.left, left);
            } else if (joinable) {
                QGlyphRun placed = run;
                placed.setPositions(positions);
                segments.push_back(PreparedSegment{placed, -1, op.y, op.y, left, QPointF()});
                lastJoinable = int(segments.size()) - 1;
            } else {
                segments.push_back(PreparedSegment{run, -1, op.y, op.y, left, offset});
                lastJoinable = -1;
            }
            lastIndex = line.index;
        }
    }
    return segments;
}

// Whether a plain line of the plan, printed for the origin (x, y), can put a glyph's ink on
// the part of the target text can paint, told from the ink of its glyphs.
bool lineInkMayShow(const Raster& target, std::u16string_view text, const CellTextPlan& plan,
                    const PlannedLine& line, const RasterFont& font, int x, int y)
{
    const PrintOp op = placeLine(plan, line, x, y);
    const std::u16string_view lineText = text.substr(op.begin, op.length);
    if (printedThroughRaster(font, lineText, line))
        return true;
    const auto shaped = shapedText(font, lineText);
    const auto inks = runInks(shaped, font.serial);
    if (!inks || inks->size() != std::size_t(shaped->runs.size()))
        return true;
    const TextBounds shown = textBounds(target);
    const QRectF bounds(QPointF(double(shown.left), double(shown.top)),
                        QPointF(double(shown.right), double(shown.bottom)));
    const QPointF origin(op.x, op.y + font.ascent);
    for (qsizetype r = 0; r < shaped->runs.size(); ++r) {
        // Underline and strikeout are drawn with the run, beyond its glyphs' ink.
        if (shaped->runs[r].flags() != QGlyphRun::GlyphRunFlags())
            return true;
        // The ink any glyph can put around its position, spread over the run's positions.
        const QRectF& ink = (*inks)[std::size_t(r)].anyInk;
        const QList<QPointF> positions = shaped->runs[r].positions();
        if (ink.isNull() || positions.isEmpty())
            return true;
        const auto [left, right] =
            std::minmax_element(positions.begin(), positions.end(),
                                [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        const auto [top, bottom] =
            std::minmax_element(positions.begin(), positions.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        const QRectF reach(QPointF(left->x() + ink.left(), top->y() + ink.top()),
                           QPointF(right->x() + ink.right(), bottom->y() + ink.bottom()));
        if (reach.translated(origin).intersects(bounds))
            return true;
    }
    return false;
}

// How many of the plan's lines, from the first, drawing at (x, y) needs: the lines after the
// last whose glyphs can show are left out. Lines run down one line height apart, so the
// glyphs of those far below the target are never looked at.
std::size_t linesToDraw(const Raster& target, std::u16string_view text, const CellTextPlan& plan,
                        const RasterFont& font, int x, int y)
{
    std::size_t needed = plan.lines.size();
    while (needed > 0) {
        const PlannedLine& line = plan.lines[needed - 1];
        const PrintOp op = placeLine(plan, line, x, y);
        if (mayShow(target, font, op.x, op.y, op.y) &&
            lineInkMayShow(target, text, plan, line, font, x, y))
            break;
        --needed;
    }
    return needed;
}

void drawPrepared(Raster& target, std::u16string_view text, const CellTextPlan& plan,
                  const std::vector<PreparedSegment>& segments, const RasterFont& font,
                  Colour textColour, int x, int y)
{
    QPainter* painter = nullptr;
    for (const PreparedSegment& segment : segments) {
        if (!mayShow(target, font, x + segment.left, y + segment.top, y + segment.bottom))
            continue;
        if (segment.line >= 0) {
            printPlannedLine(target, text, plan, plan.lines[std::size_t(segment.line)], x, y);
            painter = nullptr;
            continue;
        }
        if (!painter) {
            painter = rasterTextPainter(target);
            if (!painter)
                return;
            // Neighbouring cells mostly share their colour, and a new pen is not cheap.
            const QColor colour = QColor::fromRgb(toQRgb(textColour));
            const QPen& pen = painter->pen();
            if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern ||
                pen.color() != colour)
                painter->setPen(colour);
        }
        painter->drawGlyphRun(QPointF(x, y) + segment.origin, segment.run);
    }
}

} // namespace

void drawCellText(Raster& target, std::u16string_view text, int alignment, int x, int y, int w,
                  int h, const std::shared_ptr<const RasterFont>& font, Colour textColour,
                  CellTextCache* cache)
{
    if (target.font != font)
        selectFont(target, font);
    setTextColour(target, textColour);
    setTextPosition(target, x, y);
    if (text.empty() || !font)
        return;
    if (outOfReach(target, *font, text, alignment, x, y, w)) {
        // Where printing every line would have left the position.
        if (alignment >= AlignLeft && alignment <= AlignJustified)
            setTextPosition(target, x, y + LineTableSize * lineHeight(*font));
        return;
    }
    // A vector device keeps each line as text, which only printed lines give.
    if (!cache || rasterOnDevice(target)) {
        printPlan(target, text, planCellText(text, alignment, w, h, RasterTextMeasure(*font)),
                  *font, x, y);
        return;
    }
    const CellTextKey key{font->serial, alignment, w, h, text};
    CachedCellText* entry = cache->find(key);
    if (!entry)
        entry = &cache->insert(key, planCellText(text, alignment, w, h, RasterTextMeasure(*font)));
    if (entry->plan.lines.empty())
        return;
    if (!anyLineMayShow(target, entry->plan, *font, x, y)) {
        // Nothing to prepare: a word too wide for its cell goes down to the last of the
        // hundred lines, far below the canvas.
        finishPosition(target, entry->plan, x, y);
        return;
    }
    auto& prepared = entry->prepared[std::size_t(x & 1)];
    auto& preparedLines = entry->preparedLines[std::size_t(x & 1)];
    const std::size_t lines = entry->plan.vertical || font->rotation != 0
                                  ? entry->plan.lines.size()
                                  : linesToDraw(target, text, entry->plan, *font, x, y);
    if (!prepared || preparedLines < lines) {
        prepared = prepare(text, entry->plan, *font, x & 1, lines);
        preparedLines = lines;
    }
    drawPrepared(target, text, entry->plan, *prepared, *font, textColour, x, y);
    finishPosition(target, entry->plan, x, y);
}

void addCellTextCover(RasterCover& cover, const Raster& target, std::u16string_view text,
                      int alignment, int x, int y, int w, int h, const RasterFont& font,
                      CellTextCache* cache, int order, const std::optional<QRect>& clip)
{
    if (text.empty() || outOfReach(target, font, text, alignment, x, y, w))
        return;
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
    for (const PlannedLine& line : plan->lines) {
        const PrintOp op = placeLine(*plan, line, x, y);
        const std::u16string_view lineText = text.substr(op.begin, op.length);
        const bool justified = op.justifyBlanks > 0 && op.justifyExtra != 0 &&
                               lineText.find(Blank) != std::u16string_view::npos;
        if (!justified && mayShow(target, font, op.x, op.y, op.y))
            addTextLineCover(cover, target, font, lineText, op.x, op.y, order, clip);
    }
}
