#include "platform/raster_text_cover.h"

#include "platform/raster_font.h"
#include "platform/raster_glyph_clip.h"
#include "platform/raster_glyph_face.h"
#include "platform/raster_glyph_span.h"
#include "platform/raster_shaped_text.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

// What huge letters paint wholly, and the colours of the tiles they leave, worked out from the
// glyphs' flattened outlines so that letters hidden by later ones, or painting tiles already of
// their colour, need not be drawn.

namespace {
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

} // namespace

std::vector<TurnedRun> glyphsOnRaster(const QList<QGlyphRun>& runs, const QTransform& turn,
                                      QPointF origin, QSize raster, std::uint64_t serial,
                                      const RasterCover* later, int order,
                                      RasterTileColours* colours, QRgb colour,
                                      const std::optional<QRect>& clip,
                                      const std::vector<RunInk>* runsInk)
{
    const QRect shownPixels =
        clip ? *clip & QRect(QPoint(0, 0), raster) : QRect(QPoint(0, 0), raster);
    const QRectF shown(shownPixels);
    std::vector<TurnedRun> result;
    // What is shown, brought back into the line's own coordinates; a glyph whose ink cannot
    // reach that is passed over at the cost of a comparison, which for the hundreds of letters
    // of each of thousands of cells matters.
    const QRectF shownOnLine = turn.inverted().mapRect(shown).translated(-origin);
    for (const QGlyphRun& run : runs) {
        const GlyphFace font = glyphFace(serial, run);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        std::vector<std::pair<quint32, QRectF>> inks;
        const auto inkOf = [&](quint32 glyph) {
            for (const auto& [known, box] : inks)
                if (known == glyph)
                    return box;
            const QRectF box = inkBox(font, glyph);
            if (inks.size() < 64)
                inks.emplace_back(glyph, box);
            return box;
        };
        const std::size_t runIndex = std::size_t(&run - runs.data());
        const RunInk ink = runsInk && runIndex < runsInk->size() ? (*runsInk)[runIndex]
                                                                 : workOutRunInk(run, serial);
        const QRectF& anyInk = ink.anyInk;
        const auto [near, beyond] = glyphsNear(positions, ink, shownOnLine);
        QList<quint32> keptGlyphs;
        QList<QPointF> keptPositions;
        bool fillsClip = false;
        for (qsizetype i = near; i < beyond && !fillsClip; ++i) {
            if (!anyInk.translated(positions[i]).intersects(shownOnLine))
                continue;
            // The glyph's ink, grown by a pixel for antialiasing.
            const QRectF ink =
                inkOf(glyphs[i]).translated(origin + positions[i]).adjusted(-1, -1, 1, 1);
            const QRectF turned = turn.mapRect(ink);
            if (!turned.intersects(shown) || (later && hiddenByLaterDrawing(*later, turned, order)))
                continue;
            const bool large = turned.width() >= 3 * CoverTile && turned.height() >= 3 * CoverTile;
            const auto place = [&] {
                return QTransform::fromTranslate(origin.x() + positions[i].x(),
                                                 origin.y() + positions[i].y()) *
                       turn;
            };
            if (clip) {
                if (large) {
                    const GlyphOverRect over = glyphOverRect(font, glyphs[i], place(), shown);
                    if (over == GlyphOverRect::Outside)
                        continue;
                    fillsClip = over == GlyphOverRect::Inside;
                }
                // What the clipped glyph paints is not the whole glyph the tiles' colours
                // follow: the tiles it reaches hold no known colour from then on.
                if (later && colours)
                    forgetTileColours(*colours, *later,
                                      fillsClip ? shownPixels : (turned & shown).toAlignedRect());
            } else if (later && colours) {
                if (!large)
                    forgetTileColours(*colours, *later, turned.toAlignedRect());
                else if (!changesTiles(*later, *colours, font, glyphs[i], place(), order, colour))
                    continue;
            }
            keptGlyphs.push_back(glyphs[i]);
            keptPositions.push_back(positions[i]);
        }
        if (fillsClip) {
            result.push_back({run, true});
            continue;
        }
        if (keptGlyphs.isEmpty())
            continue;
        QGlyphRun kept = run;
        kept.setGlyphIndexes(keptGlyphs);
        kept.setPositions(keptPositions);
        result.push_back({kept, false});
    }
    return result;
}

RasterCover startRasterCover(const Raster& r)
{
    RasterCover cover;
    cover.columns = (rasterWidth(r) + CoverTile - 1) / CoverTile;
    cover.rows = (rasterHeight(r) + CoverTile - 1) / CoverTile;
    cover.coveredBy.assign(std::size_t(cover.columns) * std::size_t(cover.rows), -1);
    cover.uncovered = cover.columns * cover.rows;
    return cover;
}

void addTextLineCover(RasterCover& cover, const Raster& r, const RasterFont& font,
                      std::u16string_view text, int x, int y, int order,
                      const std::optional<QRect>& clip)
{
    if (text.empty() || cover.uncovered == 0 || !rasterHasSurface(r))
        return;
    // Turned decorated text is drawn by Qt's own text drawing, which lays it out again.
    if (font.rotation != 0 && (font.qtFont.underline() || font.qtFont.strikeOut()))
        return;
    const LinePlacement placement = linePlacement(font, x, y);
    const QRect canvas(QPoint(0, 0), rasterSize(r));
    const QRectF shown(clip ? *clip & canvas : canvas);
    // The tiles wholly inside the clip (a tile cut short by the raster's edge counts by its
    // pixels on the raster).
    int firstColumn = 0, lastColumn = cover.columns, firstRow = 0, lastRow = cover.rows;
    if (clip) {
        const QRect inside = *clip & canvas;
        if (inside.isEmpty())
            return;
        const auto whole = [](int from, int to, int size, int tiles) {
            const int first = (from + CoverTile - 1) / CoverTile;
            const int last = to >= size ? tiles : to / CoverTile;
            return std::pair{first, std::max(first, last)};
        };
        std::tie(firstColumn, lastColumn) =
            whole(inside.left(), inside.right() + 1, canvas.width(), cover.columns);
        std::tie(firstRow, lastRow) =
            whole(inside.top(), inside.bottom() + 1, canvas.height(), cover.rows);
        if (firstColumn >= lastColumn || firstRow >= lastRow)
            return;
    }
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
            for (int row = firstRow; row < lastRow; ++row) {
                const uchar* above = cover.scratch.constScanLine(row);
                const uchar* here = cover.scratch.constScanLine(row + 1);
                const uchar* below = cover.scratch.constScanLine(row + 2);
                int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
                for (int column = firstColumn; column < lastColumn; ++column) {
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
    if (hasCurrentMinima(cover)) {
        for (int row = top; row <= bottom; ++row)
            if (firstShownTile(cover, row, left, right, order) >= 0)
                return false;
        return true;
    }
    for (int row = top; row <= bottom; ++row) {
        const int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
        for (int column = left; column <= right; ++column)
            if (tiles[column] <= order)
                return false;
    }
    return true;
}
