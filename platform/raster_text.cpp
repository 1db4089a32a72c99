#include "platform/raster.h"

#include "platform/raster_font.h"
#include "platform/raster_pixels.h"
#include "platform/raster_shaped_text.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
bool isBlank(char16_t c)
{
    return c == u' ';
}

// The extra pixels given to each blank of a justified line: extra / blanks each, and one
// more (one less when narrowing) to the first extra % blanks of them. Blanks beyond the
// announced count get nothing.
class BlankShares {
  public:
    BlankShares(int extra, int blanks)
        : blanks_(blanks), each_(extra / blanks), rest_(std::abs(extra % blanks)),
          step_(extra < 0 ? -1 : 1)
    {
    }
    int operator()(int index) const
    {
        if (index >= blanks_)
            return 0;
        return each_ + (index < rest_ ? step_ : 0);
    }

  private:
    int blanks_;
    int each_;
    int rest_;
    int step_;
};

void drawRuns(QPainter& p, QPointF origin, const QList<QGlyphRun>& runs)
{
    for (const QGlyphRun& run : runs)
        p.drawGlyphRun(origin, run);
}

// Justified output: every part of the line after a blank moves right by the extra pixels
// given to the blanks before it.
void drawJustified(QPainter& p, QPointF origin, const RasterFont& font, std::u16string_view text,
                   const ShapedText& shaped, int extra, int blanks)
{
    const BlankShares share(extra, blanks);
    if (shaped.glyphPerUnit) {
        QGlyphRun run = shaped.runs.front();
        QList<QPointF> positions = run.positions();
        int shift = 0;
        int blank = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            positions[qsizetype(i)].rx() += shift;
            if (isBlank(text[i]))
                shift += share(blank++);
        }
        run.setPositions(positions);
        p.drawGlyphRun(origin, run);
        return;
    }
    if (!shaped.prefix.empty()) {
        // Other scripts are drawn word by word, each word shaped on its own.
        int shift = 0;
        int blank = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            if (isBlank(text[i])) {
                shift += share(blank++);
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && !isBlank(text[end]))
                ++end;
            const auto word = shapedText(font, text.substr(i, end - i));
            drawRuns(p, origin + QPointF(shaped.prefix[i] + shift, 0), word->runs);
            i = end;
        }
        return;
    }
    // Right-to-left text reorders its words, so the extra space goes into the shaping.
    QFont spaced = font.qtFont;
    spaced.setWordSpacing(qreal(extra) / blanks);
    drawRuns(p, origin, shapeUncached(spaced, text, false).runs);
}

// A face of a raster font as a glyph run uses it (the font's own or a fallback), named
// without holding its engine: cached engines slow Qt's font cache down for every new font, which
// a table of thousands of font sizes pays thousands of times.
struct GlyphFace {
    QRawFont font;
    std::uint64_t serial = 0; // of the raster font
    QString name;
};

GlyphFace glyphFace(std::uint64_t serial, const QGlyphRun& run)
{
    GlyphFace face{run.rawFont(), serial, {}};
    face.name = face.font.familyName() + u'\n' + face.font.styleName();
    return face;
}

struct InkKey {
    std::uint64_t serial;
    QString face;
    quint32 glyph;
    bool operator==(const InkKey&) const = default;
};

struct InkKeyHash {
    std::size_t operator()(const InkKey& k) const noexcept
    {
        return qHash(k.face) ^ (k.serial * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.glyph) << 20);
    }
};

struct InkCache {
    std::mutex mutex;
    std::unordered_map<InkKey, QRectF, InkKeyHash> boxes;
    std::unordered_map<InkKey, QPainterPath, InkKeyHash> outlines;
    bool cleanupRegistered = false;
};

InkCache& inkCache()
{
    static InkCache cache;
    return cache;
}

void dropInkBoxes()
{
    InkCache& cache = inkCache();
    std::lock_guard lock(cache.mutex);
    cache.boxes.clear();
    cache.outlines.clear();
    cache.cleanupRegistered = false;
}

// The ink box of a glyph, kept: Qt loads (and hints) the glyph again for every query, which
// for the hundreds of letters of a turned line of huge text costs more than drawing them.
QRectF inkBox(const GlyphFace& face, quint32 glyph)
{
    // Far more than the glyphs a table draws in a few dozen fonts.
    constexpr std::size_t MaxBoxes = 8192;
    InkCache& cache = inkCache();
    InkKey key{face.serial, face.name, glyph};
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.boxes.find(key); it != cache.boxes.end())
            return it->second;
    }
    const QRectF box = face.font.boundingRect(glyph);
    std::lock_guard lock(cache.mutex);
    if (cache.boxes.size() >= MaxBoxes)
        cache.boxes.clear();
    cache.boxes.emplace(std::move(key), box);
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropInkBoxes);
        cache.cleanupRegistered = true;
    }
    return box;
}

// The outline of a huge glyph, kept for the cover of the many cells that print it.
QPainterPath glyphOutline(const GlyphFace& face, quint32 glyph)
{
    constexpr std::size_t MaxOutlines = 256;
    InkCache& cache = inkCache();
    InkKey key{face.serial, face.name, glyph};
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.outlines.find(key); it != cache.outlines.end())
            return it->second;
    }
    QPainterPath outline = face.font.pathForGlyph(glyph);
    outline.setFillRule(Qt::WindingFill);
    std::lock_guard lock(cache.mutex);
    if (cache.outlines.size() >= MaxOutlines)
        cache.outlines.clear();
    cache.outlines.emplace(std::move(key), outline);
    if (!cache.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropInkBoxes);
        cache.cleanupRegistered = true;
    }
    return outline;
}

// Marks the cells of a coarse picture that a segment passes through: in each row of cells it
// crosses, every cell between where it enters and where it leaves the row.
void markCrossedCells(QImage& scratch, QPointF a, QPointF b)
{
    const int width = scratch.width();
    const int height = scratch.height();
    if (a.y() > b.y())
        std::swap(a, b);
    if (b.y() < 0 || a.y() >= height || std::max(a.x(), b.x()) < 0 ||
        std::min(a.x(), b.x()) >= width)
        return;
    const int firstRow = std::max(0, int(std::floor(a.y())));
    const int lastRow = std::min(height - 1, int(std::floor(b.y())));
    const double dy = b.y() - a.y();
    const auto xAt = [&](double y) {
        return dy == 0 ? a.x()
                       : a.x() + (b.x() - a.x()) * (std::clamp(y, a.y(), b.y()) - a.y()) / dy;
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        const double x0 = xAt(row);
        const double x1 = xAt(row + 1.0);
        const double left = dy == 0 ? std::min(a.x(), b.x()) : std::min(x0, x1);
        const double right = dy == 0 ? std::max(a.x(), b.x()) : std::max(x0, x1);
        if (right < 0 || left >= width)
            continue;
        uchar* line = scratch.scanLine(row);
        const int from = std::max(0, int(std::floor(left)));
        const int to = std::min(width - 1, int(std::floor(right)));
        std::fill(line + from, line + to + 1, uchar(128));
    }
}

// Fills a glyph placed on the raster into a picture of one pixel a tile, with a border of one
// tile all round so that every tile of the raster has its eight neighbours there: 255 where
// the tile lies wholly inside the outline, 128 where an edge of the outline passes through
// it, 0 where it lies wholly outside. Worked out from the flattened outline on its own, not
// through a painter: Qt's painter hands every fill of many spans to threads of its own, which
// for thousands of small fills costs more than the fills.
void fillCoarsely(QImage& scratch, const RasterCover& cover, const GlyphFace& font, quint32 glyph,
                  const QTransform& place)
{
    if (scratch.width() != cover.columns + 2 || scratch.height() != cover.rows + 2)
        scratch = QImage(cover.columns + 2, cover.rows + 2, QImage::Format_Grayscale8);
    scratch.fill(0);
    const int width = scratch.width();
    const int height = scratch.height();
    // Flattened on the raster's own pixels, so that the chords of curves stray from them by
    // half a pixel at most, then brought to tiles.
    QList<QPolygonF> outline = glyphOutline(font, glyph).toSubpathPolygons(place);
    for (QPolygonF& polygon : outline)
        for (QPointF& point : polygon)
            point = (point + QPointF(CoverTile, CoverTile)) / CoverTile;
    // Where each edge crosses the middle of a row of tiles, and which way it goes: the
    // outline's winding along that line.
    thread_local std::vector<std::vector<std::pair<double, int>>> crossings;
    crossings.resize(std::size_t(height));
    for (auto& row : crossings)
        row.clear();
    for (const QPolygonF& polygon : outline) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % n];
            markCrossedCells(scratch, a, b);
            if (a.y() == b.y())
                continue;
            const double low = std::min(a.y(), b.y());
            const double high = std::max(a.y(), b.y());
            const int firstRow = std::max(0, int(std::ceil(low - 0.5)));
            const int lastRow = std::min(height - 1, int(std::ceil(high - 0.5)) - 1);
            for (int row = firstRow; row <= lastRow; ++row) {
                const double y = row + 0.5;
                const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
                crossings[std::size_t(row)].emplace_back(x, b.y() > a.y() ? 1 : -1);
            }
        }
    }
    for (int row = 0; row < height; ++row) {
        auto& line = crossings[std::size_t(row)];
        if (line.empty())
            continue;
        std::sort(line.begin(), line.end());
        uchar* pixels = scratch.scanLine(row);
        int winding = 0;
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            winding += line[k].second;
            if (winding == 0)
                continue;
            // Tiles whose middles lie between the two crossings are inside; those no edge
            // passes through lie wholly inside.
            const int from = std::max(0, int(std::ceil(line[k].first - 0.5)));
            const int to = std::min(width, int(std::ceil(line[k + 1].first - 0.5)));
            for (int column = from; column < to; ++column)
                if (pixels[column] == 0)
                    pixels[column] = 255;
        }
    }
}

// Whether filling a glyph placed on the raster in the colour changes a pixel that no later
// drawing paints over: it touches a tile that holds no known colour, or another colour, and
// that no later drawing paints wholly. When it does (and is then filled), the tiles it paints
// wholly hold its colour from then on, and those it touches otherwise hold it only if they
// held it before. A tile counts as touched when the coarse fill reaches it or a neighbour,
// and as painted wholly as for the cover: far more margin than flattening and rounding move
// an edge by.
bool changesTiles(const RasterCover& cover, RasterTileColours& colours, const GlyphFace& font,
                  quint32 glyph, const QTransform& place, int order, QRgb colour)
{
    thread_local QImage scratch;
    fillCoarsely(scratch, cover, font, glyph, place);
    // Whether the test holds for the tile and its eight neighbours.
    const auto allAround = [&](int row, int column, auto test) {
        for (int dy = 0; dy < 3; ++dy) {
            const uchar* line = scratch.constScanLine(row + dy);
            for (int dx = 0; dx < 3; ++dx)
                if (!test(line[column + dx]))
                    return false;
        }
        return true;
    };
    const auto touches = [&](int row, int column) {
        return !allAround(row, column, [](uchar v) { return v == 0; });
    };
    const auto fills = [&](int row, int column) {
        return allAround(row, column, [](uchar v) { return v == 255; });
    };
    bool changes = false;
    for (int row = 0; row < cover.rows && !changes; ++row) {
        const std::size_t first = std::size_t(row) * std::size_t(cover.columns);
        for (int column = 0; column < cover.columns; ++column) {
            const std::size_t tile = first + std::size_t(column);
            if (cover.coveredBy[tile] <= order && colours.colour[tile] != std::int64_t{colour} &&
                touches(row, column)) {
                changes = true;
                break;
            }
        }
    }
    if (!changes)
        return false;
    for (int row = 0; row < cover.rows; ++row) {
        const std::size_t first = std::size_t(row) * std::size_t(cover.columns);
        for (int column = 0; column < cover.columns; ++column) {
            std::int64_t& held = colours.colour[first + std::size_t(column)];
            if (fills(row, column))
                held = colour;
            else if (held != std::int64_t{colour} && touches(row, column))
                held = -1;
        }
    }
    return true;
}

// The glyphs of runs drawn at origin under a turn that can put ink on a raster of the given
// size. A turned line of huge letters runs far beyond the canvas; drawing every glyph would
// fill each one's outline only for the raster to clip it away.
QList<QGlyphRun> glyphsOnRaster(const QList<QGlyphRun>& runs, const QTransform& turn,
                                QPointF origin, QSize raster, std::uint64_t serial,
                                const RasterCover* later, int order, RasterTileColours* colours,
                                QRgb colour)
{
    const QRectF shown(QPointF(0, 0), raster);
    QList<QGlyphRun> result;
    for (const QGlyphRun& run : runs) {
        const GlyphFace font = glyphFace(serial, run);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> keptGlyphs;
        QList<QPointF> keptPositions;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // The glyph's ink, grown by a pixel for antialiasing.
            const QRectF ink =
                inkBox(font, glyphs[i]).translated(origin + positions[i]).adjusted(-1, -1, 1, 1);
            const QRectF turned = turn.mapRect(ink);
            if (!turned.intersects(shown) || (later && hiddenByLaterDrawing(*later, turned, order)))
                continue;
            if (later && colours) {
                const bool large =
                    turned.width() >= 3 * CoverTile && turned.height() >= 3 * CoverTile;
                if (!large)
                    forgetTileColours(*colours, *later, turned.toAlignedRect());
                else if (!changesTiles(*later, *colours, font, glyphs[i],
                                       QTransform::fromTranslate(origin.x() + positions[i].x(),
                                                                 origin.y() + positions[i].y()) *
                                           turn,
                                       order, colour))
                    continue;
            }
            {
                keptGlyphs.push_back(glyphs[i]);
                keptPositions.push_back(positions[i]);
            }
        }
        if (keptGlyphs.isEmpty())
            continue;
        QGlyphRun kept = run;
        kept.setGlyphIndexes(keptGlyphs);
        kept.setPositions(keptPositions);
        result.push_back(kept);
    }
    return result;
}

// Where printLine puts a line printed at (x, y): the turn of the painter and the origin of the
// glyph runs under it.
struct LinePlacement {
    QTransform turn;
    QPointF origin;
};

LinePlacement linePlacement(const RasterFont& font, int x, int y)
{
    // GDI turns the text about the top-left corner of its character cell.
    if (font.rotation != 0)
        return {QTransform::fromTranslate(x, y).rotate(font.rotation), QPointF(0, font.ascent)};
    return {QTransform(), QPointF(x, y + font.ascent)};
}

void drawLineText(Raster& r, const RasterFont& font, std::u16string_view text)
{
    const auto shaped = shapedText(font, text);
    if (shaped->runs.isEmpty())
        return;
    QPainter* active = rasterTextPainter(r);
    if (!active)
        return;
    QPainter& p = *active;
    p.setPen(QColor::fromRgb(toQRgb(r.textColour)));
    const LinePlacement placement = linePlacement(font, r.textX, r.textY);
    const QPointF origin = placement.origin;
    const bool turned = font.rotation != 0;
    if (turned)
        p.setTransform(placement.turn);
    const bool decorated = font.qtFont.underline() || font.qtFont.strikeOut();
    const bool justify = r.justifyBlanks > 0 && r.justifyExtra != 0 &&
                         std::find_if(text.begin(), text.end(), isBlank) != text.end();
    // Only plain turned lines keep the tiles' colours up to date, glyph by glyph.
    if (r.tileColours && r.laterCover && !(turned && !justify && !decorated))
        forgetTileColours(*r.tileColours, *r.laterCover, QRect(QPoint(0, 0), r.image.size()));
    if (turned && decorated) {
        // Glyph runs lose their underline and strikeout under a rotation; Qt's own text
        // drawing keeps them. Turned text is one unjustified line, so nothing else differs.
        p.setFont(font.qtFont);
        p.drawText(origin, QString::fromUtf16(text.data(), qsizetype(text.size())));
        p.resetTransform();
        return;
    }
    if (turned && !justify) {
        drawRuns(p, origin,
                 glyphsOnRaster(shaped->runs, p.worldTransform(), origin, r.image.size(),
                                font.serial, r.laterCover, r.paintOrder, r.tileColours,
                                toQRgb(r.textColour)));
        p.resetTransform();
        return;
    }
    if (justify)
        drawJustified(p, origin, font, text, *shaped, r.justifyExtra, r.justifyBlanks);
    else
        drawRuns(p, origin, shaped->runs);
    if (turned)
        p.resetTransform();
}
} // namespace

QPainter* rasterTextPainter(Raster& r)
{
    QPainter& p = rasterPainter(r);
    if (!p.isActive())
        return nullptr;
    // The painter is shared with picture drawing; undo whatever that may have left set.
    if (p.hasClipping())
        p.setClipping(false);
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (p.opacity() != 1.0)
        p.setOpacity(1.0);
    if (p.testRenderHint(QPainter::Antialiasing))
        p.setRenderHint(QPainter::Antialiasing, false);
    if (!p.worldTransform().isIdentity())
        p.resetTransform();
    return &p;
}

void selectFont(Raster& r, std::shared_ptr<const RasterFont> font)
{
    r.font = std::move(font);
}

void setTextColour(Raster& r, Colour colour)
{
    r.textColour = colour;
}

void setTextPosition(Raster& r, int x, int y)
{
    r.textX = x;
    r.textY = y;
    r.textLeft = x;
}

void moveTextPosition(Raster& r, int x, int y)
{
    r.textX = x;
    r.textY = y;
}

void setJustification(Raster& r, int extraPixels, int blanks)
{
    r.justifyExtra = extraPixels;
    r.justifyBlanks = blanks;
}

void printLine(Raster& r, std::u16string_view text)
{
    std::shared_ptr<const RasterFont> fallback;
    if (!r.font)
        fallback = defaultRasterFont();
    const RasterFont& font = r.font ? *r.font : *fallback;
    if (!text.empty() && !r.image.isNull())
        drawLineText(r, font, text);
    r.textX = r.textLeft;
    r.textY += lineHeight(font);
    r.justifyExtra = 0;
    r.justifyBlanks = 0;
}

RasterCover startRasterCover(const Raster& r)
{
    RasterCover cover;
    cover.columns = (r.image.width() + CoverTile - 1) / CoverTile;
    cover.rows = (r.image.height() + CoverTile - 1) / CoverTile;
    cover.coveredBy.assign(std::size_t(cover.columns) * std::size_t(cover.rows), -1);
    cover.uncovered = cover.columns * cover.rows;
    return cover;
}

void addTextLineCover(RasterCover& cover, const Raster& r, const RasterFont& font,
                      std::u16string_view text, int x, int y, int order)
{
    if (text.empty() || cover.uncovered == 0 || r.image.isNull())
        return;
    // Turned decorated text is drawn by Qt's own text drawing, which lays it out again.
    if (font.rotation != 0 && (font.qtFont.underline() || font.qtFont.strikeOut()))
        return;
    const LinePlacement placement = linePlacement(font, x, y);
    const QRectF shown(QPointF(0, 0), r.image.size());
    const auto shaped = shapedText(font, text);
    for (const QGlyphRun& run : shaped->runs) {
        const GlyphFace raw = glyphFace(font.serial, run);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QTransform place =
                QTransform::fromTranslate(placement.origin.x() + positions[i].x(),
                                          placement.origin.y() + positions[i].y()) *
                placement.turn;
            const QRectF ink = place.mapRect(inkBox(raw, glyphs[i]));
            // A glyph smaller than three tiles each way cannot cover one wholly, as below.
            if (!ink.intersects(shown) || ink.width() < 3 * CoverTile ||
                ink.height() < 3 * CoverTile)
                continue;
            fillCoarsely(cover.scratch, cover, raw, glyphs[i], place);
            // A tile is wholly inside the glyph when the coarse fill covers it and its eight
            // neighbours fully: the drawing fills the same outline, and what its flattening
            // and rounding move an edge by is far less than the tile of margin on every side.
            for (int row = 0; row < cover.rows; ++row) {
                const uchar* above = cover.scratch.constScanLine(row);
                const uchar* here = cover.scratch.constScanLine(row + 1);
                const uchar* below = cover.scratch.constScanLine(row + 2);
                int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
                for (int column = 0; column < cover.columns; ++column) {
                    if (tiles[column] >= 0)
                        continue;
                    bool whole = true;
                    for (int dx = 0; dx < 3 && whole; ++dx)
                        whole = above[column + dx] == 255 && here[column + dx] == 255 &&
                                below[column + dx] == 255;
                    if (whole) {
                        tiles[column] = order;
                        --cover.uncovered;
                    }
                }
            }
            if (cover.uncovered == 0)
                return;
        }
    }
}

RasterTileColours startTileColours(const RasterCover& cover)
{
    return {std::vector<std::int64_t>(cover.coveredBy.size(), -1)};
}

void forgetTileColours(RasterTileColours& colours, const RasterCover& cover, const QRect& area)
{
    const QRect shown = area & QRect(0, 0, cover.columns * CoverTile, cover.rows * CoverTile);
    if (shown.isEmpty())
        return;
    for (int row = shown.top() / CoverTile; row <= shown.bottom() / CoverTile; ++row)
        for (int column = shown.left() / CoverTile; column <= shown.right() / CoverTile; ++column)
            colours.colour[std::size_t(row) * std::size_t(cover.columns) + std::size_t(column)] =
                -1;
}

QImage coarseLineCover(const Raster& r, const RasterFont& font, std::u16string_view text, int x,
                       int y)
{
    const RasterCover grid = startRasterCover(r);
    QImage combined(grid.columns + 2, grid.rows + 2, QImage::Format_Grayscale8);
    combined.fill(0);
    const LinePlacement placement = linePlacement(font, x, y);
    QImage scratch;
    for (const QGlyphRun& run : shapedText(font, text)->runs) {
        const GlyphFace face = glyphFace(font.serial, run);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            fillCoarsely(scratch, grid, face, glyphs[i],
                         QTransform::fromTranslate(placement.origin.x() + positions[i].x(),
                                                   placement.origin.y() + positions[i].y()) *
                             placement.turn);
            for (int row = 0; row < combined.height(); ++row) {
                uchar* to = combined.scanLine(row);
                const uchar* from = scratch.constScanLine(row);
                for (int column = 0; column < combined.width(); ++column)
                    to[column] = std::max(to[column], from[column]);
            }
        }
    }
    return combined;
}

bool hiddenByLaterDrawing(const RasterCover& cover, const QRectF& area, int order)
{
    if (cover.columns <= 0)
        return false;
    const int width = cover.columns * CoverTile;
    const int height = cover.rows * CoverTile;
    const QRectF shown = area & QRectF(0, 0, width, height);
    if (shown.isEmpty())
        return true;
    const int left = std::clamp(int(std::floor(shown.left())) / CoverTile, 0, cover.columns - 1);
    const int right = std::clamp(int(std::ceil(shown.right())) / CoverTile, 0, cover.columns - 1);
    const int top = std::clamp(int(std::floor(shown.top())) / CoverTile, 0, cover.rows - 1);
    const int bottom = std::clamp(int(std::ceil(shown.bottom())) / CoverTile, 0, cover.rows - 1);
    for (int row = top; row <= bottom; ++row) {
        const int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
        for (int column = left; column <= right; ++column)
            if (tiles[column] <= order)
                return false;
    }
    return true;
}

TextSize measureText(const RasterFont& font, std::u16string_view text)
{
    return {text.empty() ? 0 : shapedText(font, text)->width, font.ascent + font.descent};
}

int fitCount(const RasterFont& font, std::u16string_view text, int width)
{
    const int n = int(text.size());
    if (n == 0 || width < 0)
        return 0;
    const auto shaped = shapedText(font, text);
    int fit = n;
    if (!shaped->prefix.empty()) {
        const std::vector<int>& prefix = shaped->prefix;
        fit = int(std::upper_bound(prefix.begin() + 1, prefix.end(), width) - prefix.begin()) - 1;
    } else if (shaped->width > width) {
        // Right-to-left text: the widths of its leading parts, each shaped on its own.
        int lo = 0;
        int hi = n - 1;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (shapedWidth(font, text.substr(0, std::size_t(mid))) <= width)
                lo = mid;
            else
                hi = mid - 1;
        }
        fit = lo;
    }
    if (fit > 0 && fit < n && QChar::isLowSurrogate(text[std::size_t(fit)]) &&
        QChar::isHighSurrogate(text[std::size_t(fit) - 1]))
        --fit;
    return fit;
}
