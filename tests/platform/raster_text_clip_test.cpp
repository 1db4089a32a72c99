/*
 * Prints a line of very large, turned letters on a small raster, once without a text clip and once
 * with one, and checks that the clip changes nothing inside itself and lets nothing show outside.
 * The printed helper runs the whole sequence on a fresh raster: font, ink colour, clip, position,
 * then printLine, and it clears the clip afterwards.
 */
#include "platform/raster.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace {

// Colour keeps red in its lowest byte, so Paper and Ink read back from the image as PaperPixel and
// InkPixel with their bytes in reverse order.
constexpr Colour Paper = 0xE0F0FF;
constexpr Colour Ink = 0x203080;
const QRgb PaperPixel = qRgb(0xFF, 0xF0, 0xE0);
const QRgb InkPixel = qRgb(0x80, 0x30, 0x20);
constexpr int Side = 160;

// The pixel height is passed negated, and escapement and orientation are both set to -900; a null
// result is caught by the ASSERT_TRUE in the test.
std::shared_ptr<const RasterFont> turnedFont(int pixels)
{
    FontRequest request;
    request.face = "DejaVu Sans";
    request.height = -pixels;
    request.escapement = -900;
    request.orientation = -900;
    return createFont(request);
}

QImage printed(const std::shared_ptr<const RasterFont>& font, std::u16string_view text, int x,
               int y, const std::optional<QRect>& clip)
{
    Raster r = createRaster(Side, Side);
    clearRaster(r, Paper);
    selectFont(r, font);
    setTextColour(r, Ink);
    r.textClip = clip;
    setTextPosition(r, x, y);
    printLine(r, text);
    r.textClip.reset();
    // copy() detaches the returned image from the raster, which is destroyed when the function
    // returns.
    return rasterImage(r).copy();
}

} // namespace

// Letters far larger than the clip are told from their outline to fill it, miss it, or need
// drawing; whichever, the clipped line must show inside the clip exactly the pixels of the
// unclipped one, and nothing outside it.
TEST(RasterTextClip, a_clipped_line_of_huge_letters_shows_the_unclipped_pixels_inside_the_clip_only)
{
    const auto font = turnedFont(900);
    ASSERT_TRUE(font);
    const std::u16string text = u"oWg";
    // These count how the unclipped picture covered each clip, so the final checks can prove all
    // three kinds were met.
    int filled = 0, empty = 0, mixed = 0;
    for (const QPoint at : {QPoint(700, -300), QPoint(500, -200), QPoint(300, -100),
                            QPoint(900, -500), QPoint(650, -50), QPoint(420, -600)}) {
        const QImage whole = printed(font, text, at.x(), at.y(), std::nullopt);
        for (const QRect clip : {QRect(20, 20, 12, 12), QRect(60, 90, 40, 30), QRect(130, 5, 40, 8),
                                 QRect(-10, 140, 30, 30)}) {
            SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()) + " clip " +
                         std::to_string(clip.x()) + "," + std::to_string(clip.y()));
            const QImage kept = printed(font, text, at.x(), at.y(), clip);
            int ink = 0, paper = 0;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    // Outside the clip the clipped print must leave Paper, and inside it must
                    // equal the unclipped print.
                    if (!clip.contains(x, y)) {
                        ASSERT_EQ(kept.pixel(x, y), PaperPixel)
                            << "ink outside the clip at " << x << "," << y;
                        continue;
                    }
                    ASSERT_EQ(kept.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                    ink += whole.pixel(x, y) == InkPixel;
                    paper += whole.pixel(x, y) == PaperPixel;
                }
            // inside is the clip's area within the raster: QRect(-10, 140, 30, 30) keeps x 0..19
            // and y 140..159, which is 20 by 20 = 400 pixels.
            const int inside = (clip & QRect(0, 0, Side, Side)).width() *
                               (clip & QRect(0, 0, Side, Side)).height();
            // Anti-aliased pixels, being neither Ink nor Paper, put a clip in the mixed count.
            if (paper == inside)
                ++empty;
            else if (paper == 0 && ink == inside)
                ++filled;
            else
                ++mixed;
        }
    }
    // The places are chosen so that every way of lying over a clip is met.
    EXPECT_GT(filled, 0);
    EXPECT_GT(empty, 0);
    EXPECT_GT(mixed, 0);
}
