/*
 * Tests rasters that have a device scale. The device image size is the canvas size times the
 * scale, rounded. A move keeps both sizes. Zero or overflowing sizes get no surface. At the
 * integer scales 2 and 3, boxes and lines must match the unscaled picture with each canvas pixel
 * enlarged to a square block. pixelAt takes canvas coordinates. Text drawn at scale 2 must land
 * within a few device pixels of its unscaled bounds, doubled.
 */
#include "platform/raster.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every device pixel of the scaled raster holds the colour of the canvas pixel it lies in.
void expectScaledCopy(const QImage& one, const QImage& scaled, int scale, const std::string& what)
{
    // ASSERT returns at once, so images of different sizes are never read pixel by pixel.
    ASSERT_EQ(scaled.size(), one.size() * scale) << what;
    // Reporting stops after five wrong pixels so that one bad shape does not flood the output.
    int wrong = 0;
    for (int y = 0; y < scaled.height() && wrong < 5; ++y)
        for (int x = 0; x < scaled.width() && wrong < 5; ++x)
            if (scaled.pixel(x, y) != one.pixel(x / scale, y / scale)) {
                ADD_FAILURE() << what << " at device pixel " << x << ", " << y;
                ++wrong;
            }
}

struct ShapeCase {
    const char* name;
    std::function<void(Raster&)> draw;
};

TEST(ScaledRaster, sizes_in_canvas_and_device_pixels)
{
    Raster plain = createScaledRaster(30, 20, 1.0);
    EXPECT_EQ(rasterScale(plain), 1.0);
    EXPECT_EQ(rasterImage(plain).size(), QSize(30, 20));
    Raster r = createScaledRaster(30, 20, 1.25);
    EXPECT_EQ(rasterScale(r), 1.25);
    EXPECT_EQ(rasterWidth(r), 30);
    EXPECT_EQ(rasterHeight(r), 20);
    // 30 times 1.25 is 37.5, which rounds to 38; 20 times 1.25 is exactly 25.
    EXPECT_EQ(rasterImage(r).size(), QSize(38, 25)); // round(37.5), 25
    Raster moved = std::move(r);
    EXPECT_EQ(rasterWidth(moved), 30);
    EXPECT_EQ(rasterScale(moved), 1.25);
    EXPECT_FALSE(rasterHasSurface(createScaledRaster(0, 20, 2)));
    // INT_MAX times 8 does not fit in an int, so this size must fail without a surface rather than
    // wrap around.
    EXPECT_FALSE(rasterHasSurface(createScaledRaster(INT_MAX, 2, 8)));
}

// Boxes and lines land on exactly the scaled pixels of the canvas picture, whatever their
// size: coordinates far outside the canvas are cut to what shows.
TEST(ScaledRaster, boxes_and_lines_are_the_canvas_pixels_enlarged)
{
    const std::vector<ShapeCase> cases = {
        {"filled box, thin pen",
         [](Raster& r) { drawBox(r, 3, 4, 20, 15, Black, BoxFill::Solid, 0x00FF00); }},
        {"thick outline",
         [](Raster& r) {
             setPen(r, 5, PenStyle::Solid);
             drawBox(r, 6, 5, 30, 22, DarkBlue, BoxFill::None, 0);
         }},
        {"even pen, reversed corners",
         [](Raster& r) {
             setPen(r, 4, PenStyle::Solid);
             // The corners are given bottom-right first, so the box must be drawn the same as with
             // the corners in order.
             drawBox(r, 33, 24, 10, 2, Red, BoxFill::Solid, Yellow);
         }},
        {"hatched box and part",
         [](Raster& r) {
             drawBox(r, 3, 2, 37, 27, Black, BoxFill::CrossHatch, Silver);
             // This box reaches past the left edge and the bottom of the canvas, and only the
             // given part of it is drawn, over the hatched box.
             drawBoxPart(r, -50, 20, 90, 90, Red, BoxFill::CrossHatch, Yellow, QRect(8, 24, 16, 8));
         }},
        {"box far beyond the canvas",
         [](Raster& r) {
             setPen(r, 7, PenStyle::Solid);
             // 2000000000 times 2 or 3 exceeds INT_MAX, so this case checks that the scaled raster
             // still matches the canvas picture at such coordinates.
             drawBox(r, -2000000000, 10, 2000000000, 2000000000, Red, BoxFill::Solid, White);
         }},
        {"part of a box",
         [](Raster& r) {
             setPen(r, 3, PenStyle::Solid);
             drawBoxPart(r, 2, 2, 35, 25, Black, BoxFill::Solid, Silver, QRect(8, 8, 16, 8));
         }},
        {"straight lines, both ways",
         [](Raster& r) {
             setPen(r, 3, PenStyle::Solid);
             drawLine(r, 2, 10, 30, 10, Red);
             drawLine(r, 30, 20, 2, 20, DarkBlue);
             drawLine(r, 12, 2, 12, 25, Yellow);
             drawLine(r, 20, 25, 20, 2, White);
         }},
        {"line of a huge length",
         [](Raster& r) {
             setPen(r, 2, PenStyle::Solid);
             // The line spans the whole int range, so its length does not fit in an int.
             drawLine(r, INT_MIN, 7, INT_MAX, 7, White);
         }},
    };
    // Only integer scales are used, so each canvas pixel maps to a whole block of device pixels
    // and the comparison can be exact.
    for (const int scale : {2, 3}) {
        for (const ShapeCase& c : cases) {
            Raster one = createRaster(40, 30);
            Raster scaled = createScaledRaster(40, 30, scale);
            // Neither raster is cleared, so both start from the contents a fresh raster has.
            c.draw(one);
            c.draw(scaled);
            expectScaledCopy(rasterImage(one), rasterImage(scaled), scale,
                             std::string(c.name) + " x" + std::to_string(scale));
        }
    }
}

TEST(ScaledRaster, pixels_are_read_at_canvas_coordinates)
{
    Raster r = createScaledRaster(10, 10, 3);
    drawBox(r, 2, 2, 5, 5, Red, BoxFill::Solid, Yellow);
    EXPECT_EQ(pixelAt(r, 2, 2), Red);
    EXPECT_EQ(pixelAt(r, 3, 3), Yellow);
    // (5, 5) is the far corner passed to drawBox, yet it reads Black, the colour an untouched
    // pixel has here: the far corner lies outside the drawn box.
    EXPECT_EQ(pixelAt(r, 5, 5), Black);
    // Column 10 is outside the 10-pixel canvas even though the device image is 30 pixels wide;
    // pixelAt then returns -1.
    EXPECT_EQ(pixelAt(r, 10, 0), -1);
}

// Text keeps its 96-dpi layout: its ink lies where the canvas picture's does, times the scale.
TEST(ScaledRaster, text_lands_at_the_scaled_place)
{
    FontRequest request;
    request.face = "DejaVu Sans";
    request.height = -14;
    const auto font = createFont(request);
    // A pixel counts as ink when its green channel is above 128, which the white text colour
    // passes.
    const auto inkBounds = [](const QImage& image) {
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGreen(image.pixel(x, y)) > 128)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    QRect inks[2];
    for (const int scale : {1, 2}) {
        Raster r = createScaledRaster(120, 40, scale);
        selectFont(r, font);
        setTextColour(r, White);
        setTextPosition(r, 10, 8);
        printLine(r, u"Hola mundo");
        // scale - 1 puts the unscaled result at index 0 and the doubled one at index 1.
        inks[scale - 1] = inkBounds(rasterImage(r));
    }
    ASSERT_FALSE(inks[0].isEmpty());
    const QRect expected(inks[0].topLeft() * 2, inks[0].size() * 2);
    EXPECT_NEAR(inks[1].left(), expected.left(), 2);
    EXPECT_NEAR(inks[1].top(), expected.top(), 2);
    // Right and bottom allow one more pixel than left and top, since doubling a QRect's size moves
    // its inclusive far edge by one.
    EXPECT_NEAR(inks[1].right(), expected.right(), 3);
    EXPECT_NEAR(inks[1].bottom(), expected.bottom(), 3);
}

} // namespace
