#pragma once

#include "platform/raster.h"

#include <QGlyphRun>
#include <QList>
#include <QTransform>

#include <cstdint>

// The glyphs of runs drawn at origin under a turn that can put ink on a raster of the given
// size. A turned line of huge letters runs far beyond the canvas; drawing every glyph would
// fill each one's outline only for the raster to clip it away. Glyphs that only land where
// later drawing paints over, or that would only paint tiles already wholly of their colour, are
// left out too.
QList<QGlyphRun> glyphsOnRaster(const QList<QGlyphRun>& runs, const QTransform& turn,
                                QPointF origin, QSize raster, std::uint64_t serial,
                                const RasterCover* later, int order, RasterTileColours* colours,
                                QRgb colour);
