#pragma once

#include <memory>
#include <string_view>

struct Raster;
struct RasterFont;

// Writes a short text as a block of lines into a control's drawing area of width w: broken at
// blanks (the first line a little narrower than the area), one line height apart from y0
// down, placed left (131), right (132), centred (133) or justified (134).
void drawTextBlock(Raster& target, std::u16string_view text, int alignment, int x0, int y0, int w,
                   const std::shared_ptr<const RasterFont>& font, int textColour);
