#pragma once

#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>

struct RasterFont;

// A face of a raster font as a glyph run uses it (the font's own or a fallback), named
// without holding its engine: cached engines slow Qt's font cache down for every new font, which
// a table of thousands of font sizes pays thousands of times.
struct GlyphFace {
    QRawFont font;
    std::uint64_t serial = 0; // of the raster font
    QString name;
};

GlyphFace glyphFace(std::uint64_t serial, const QGlyphRun& run);

// The ink box of a glyph, kept: Qt loads (and hints) the glyph again for every query, which
// for the hundreds of letters of a turned line of huge text costs more than drawing them.
QRectF inkBox(const GlyphFace& face, quint32 glyph);

// The outline of a huge glyph, kept for the many cells that print it.
QPainterPath glyphOutline(const GlyphFace& face, quint32 glyph);

// Where printLine puts a line printed at (x, y): the turn of the painter and the origin of the
// glyph runs under it.
struct LinePlacement {
    QTransform turn;
    QPointF origin;
};

LinePlacement linePlacement(const RasterFont& font, int x, int y);
