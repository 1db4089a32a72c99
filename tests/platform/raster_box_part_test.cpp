/*
 * This test checks that drawBoxPart paints, inside a clip rectangle, exactly what drawBox paints
 * there, and leaves every pixel outside unchanged. For each pair of pen case and part, two rasters
 * get the same paper and pen. One raster gets the whole box and the other gets only the part, and
 * then every pixel is compared.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The paper colour differs from the fill colour 0x3366CC, so a stray fill outside the part shows
// up as a wrong pixel.
constexpr Colour Paper = 0x00FF00;
constexpr int Side = 64;

struct BoxCase {
    const char* name;
    int pen;
    PenStyle style;
    BoxFill fill;
};

// Inside the part every pixel is as the whole box paints it; outside, none is touched.
TEST(RasterBoxPart, a_box_drawn_in_part_matches_the_whole_box_there_and_touches_nothing_else)
{
    // The pens cover odd and even widths, a dotted style, and a width of 300 that is far larger
    // than the 64-pixel raster.
    const BoxCase boxes[] = {{"thin_solid", 1, PenStyle::Solid, BoxFill::Solid},
                             {"wide_pen_no_fill", 7, PenStyle::Solid, BoxFill::None},
                             {"even_pen_hatched", 4, PenStyle::Solid, BoxFill::CrossHatch},
                             {"dotted_hatched", 1, PenStyle::Dotted, BoxFill::CrossHatch},
                             {"pen_wider_than_the_raster", 300, PenStyle::Solid, BoxFill::Solid}};
    // The parts include one strictly inside, the whole raster, ones that run past the right and
    // bottom edges, one with a negative origin, a single pixel, and one entirely right of the
    // raster, where nothing may change.
    const QRect parts[] = {QRect(8, 16, 24, 9),    QRect(0, 0, 64, 64), QRect(40, 8, 100, 100),
                           QRect(-16, -8, 30, 30), QRect(24, 24, 1, 1), QRect(80, 0, 8, 8)};
    for (const BoxCase& b : boxes)
        for (const QRect& part : parts) {
            SCOPED_TRACE(std::string(b.name) + " part at " + std::to_string(part.x()) + "," +
                         std::to_string(part.y()));
            Raster whole = createRaster(Side, Side);
            Raster inPart = createRaster(Side, Side);
            for (Raster* r : {&whole, &inPart}) {
                clearRaster(*r, Paper);
                setPen(*r, b.pen, b.style);
            }
            drawBox(whole, 5, 3, 51, 45, Black, b.fill, 0x3366CC);
            drawBoxPart(inPart, 5, 3, 51, 45, Black, b.fill, 0x3366CC, part);
            int wrong = 0;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    // Outside the part, the pixel must still hold the paper colour that
                    // clearRaster gave it.
                    const Colour expected = part.contains(x, y) ? pixelAt(whole, x, y) : Paper;
                    // Wrong pixels are counted, not asserted one by one, so each pen and part pair
                    // reports at most one failure.
                    wrong += pixelAt(inPart, x, y) != expected;
                }
            EXPECT_EQ(wrong, 0);
        }
}

} // namespace
