/*
 * Checks that the ink reach predicted from another size holds every pixel a printed line changes.
 * The test covers three texts, five heights and four styles. For each one it measures the text's
 * ink per em once, on the same face requested at height -1000. scaledFont carries that measure to
 * the requested size. The line is printed at (300, 250) on a white 2400 by 1000 raster. Every
 * non-white pixel whose centre lies outside lineInkReach is counted, and the count must be zero.
 */
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "platform/raster_ink_extent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Any pixel that differs from this colour counts as ink, so faint edge pixels must also fall
// inside the reach.
constexpr Colour Paper = 0xFFFFFF;

// Every pixel a printed line changes lies inside the reach told from the face at another size:
// text judged out of reach on that ground is never text that would have shown.
TEST(RasterInkExtent, a_printed_line_puts_no_pixel_outside_the_reach_told_from_another_size)
{
    const std::u16string texts[] = {u"Wg\u4E2D\u05D0", u"\u00C9\u0302\u0302\u0302 fy",
                                    u"Jq_|\u0634\u0645\u0633"};
    for (const std::u16string& text : texts)
        for (const int height : {-32, -57, -150, -420, 90})
            for (const int style : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::to_string(height) + " style " + std::to_string(style) + " text " +
                             std::to_string(text.size()));
                FontRequest request;
                request.face = "DejaVu Sans";
                request.height = height;
                // Bit 1 of style picks bold and bit 2 picks italic; style 3 is bold italic with an
                // underline, so the underline's ink must also fall inside the reach.
                request.weight = (style & 1) ? 700 : 400;
                request.italic = (style & 2) != 0;
                request.underline = style == 3;
                FontRequest at1000 = request;
                // Only the height changes, so weight, slant and underline of the reference match
                // the printed font.
                at1000.height = -1000;
                const auto reference = createFont(at1000);
                const auto extent = inkExtentPerEm(*reference, text);
                ASSERT_TRUE(extent.has_value());
                const ScaledFont told = scaledFont(request, *reference);

                Raster r = createRaster(2400, 1000);
                clearRaster(r, Paper);
                const int x = 300;
                const int y = 250;
                selectFont(r, createFont(request));
                setTextColour(r, Black);
                setTextPosition(r, x, y);
                printLine(r, text);
                const QRectF reach = lineInkReach(told, *extent, x, y);
                int outside = 0;
                int inked = 0;
                for (int py = 0; py < rasterHeight(r); ++py)
                    for (int px = 0; px < rasterWidth(r); ++px) {
                        if (pixelAt(r, px, py) == Paper)
                            continue;
                        ++inked;
                        // The pixel centre is tested, so a reach edge that cuts through a pixel
                        // counts it as inside only when its centre is inside.
                        outside += !reach.contains(QPointF(px + 0.5, py + 0.5));
                    }
                // Prevents a pass that only happens because nothing was printed.
                EXPECT_GT(inked, 0);
                EXPECT_EQ(outside, 0);
            }
}

} // namespace
