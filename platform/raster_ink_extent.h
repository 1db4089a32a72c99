#pragma once

#include "platform/raster_font.h"

#include <QRectF>

#include <optional>
#include <string_view>

// Where the glyphs of a text can put ink, per pixel of the font's em: the union of the glyphs'
// boxes with the line's origin on the baseline (y grows downwards), and the line's advance.
// Glyph shapes scale with the em, so a text set in thousands of sizes of one face is shaped
// once, not once a size with every fallback face it pulls in.
struct InkExtent {
    QRectF ink;
    double advance = 0;
    int glyphs = 0;
};

// The extent of the text in the font's face, style and fallbacks at any size; nothing when the
// face cannot say.
std::optional<InkExtent> inkExtentPerEm(const RasterFont& font, std::u16string_view text);

// What the reach of a line needs to know of a font of some size, told from the same face at
// another size: metrics scale with the em, give or take the pixels hinting rounds them by.
struct ScaledFont {
    double em = 0;
    double ascent = 0;
    double lineHeight = 0;
    bool italic = false;
    bool decorated = false; // underline or strikeout
};

// The font the request makes, told from the font made at the same request in another size
// (reference) without making it.
ScaledFont scaledFont(const FontRequest& request, const RasterFont& reference);

// The part of the raster that a line of that text printed unjustified at (x, y), or any part
// of it, can paint, grown far beyond what hinting and rounding move a glyph or a metric by.
// Only for unturned fonts.
QRectF lineInkReach(const ScaledFont& font, const InkExtent& extent, double x, double y);
