#pragma once

#include "platform/raster_glyph_face.h"

#include <QRectF>
#include <QTransform>

// How a glyph placed on the raster lies over a rectangle of it: wholly outside its outline,
// wholly inside, or with an edge near enough that only drawing it tells. Text kept to a small
// box and set in letters thousands of pixels high mostly shows either nothing or one colour
// there; telling so from the outline costs far less than having Qt fill the whole glyph only to
// clip it away.
enum class GlyphOverRect { Outside, Inside, Crosses };

GlyphOverRect glyphOverRect(const GlyphFace& face, quint32 glyph, const QTransform& place,
                            const QRectF& rect);
