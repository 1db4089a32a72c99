#pragma once

#include "platform/raster.h"

#include <QGlyphRun>
#include <QList>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

struct RunInk;

// The glyphs of runs drawn at origin under a turn that can put ink on a raster of the given
// size. A turned line of huge letters runs far beyond the canvas; drawing every glyph would
// fill each one's outline only for the raster to clip it away. Glyphs that only land where
// later drawing paints over, or that would only paint tiles already wholly of their colour, are
// left out too.
// The runs' inks (runInks) spare joining every glyph's ink again for a text drawn before.
// Under a clip, a run with a glyph that fills the whole clip is filled as a rectangle instead:
// Qt fills a run's glyphs as one outline, so every pixel of the clip comes out in the colour.
struct TurnedRun {
    QGlyphRun run;
    bool fillsClip = false;
};
std::vector<TurnedRun> glyphsOnRaster(const QList<QGlyphRun>& runs, const QTransform& turn,
                                      QPointF origin, QSize raster, std::uint64_t serial,
                                      const RasterCover* later, int order,
                                      RasterTileColours* colours, QRgb colour,
                                      const std::optional<QRect>& clip,
                                      const std::vector<RunInk>* runsInk = nullptr);
