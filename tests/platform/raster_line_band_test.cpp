#include "platform/raster.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Whether the picture has the colour at (x, y) or at one of its eight neighbours.
bool colourNear(const QImage& image, int x, int y, QRgb colour)
{
    for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx)
            if (image.rect().contains(nx, ny) && image.pixel(nx, ny) == colour)
                return true;
    return false;
}

// Every pixel of each picture has its colour in the other within a pixel: the two show the
// same shapes, their edges at most a device pixel apart. The outermost pixels are left out,
// as what lies beyond them is not known.
void expectSameWithinAPixel(const QImage& a, const QImage& b, const std::string& what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    int wrong = 0;
    for (int y = 1; y + 1 < a.height() && wrong < 5; ++y)
        for (int x = 1; x + 1 < a.width() && wrong < 5; ++x)
            if (a.pixel(x, y) != b.pixel(x, y) &&
                (!colourNear(b, x, y, a.pixel(x, y)) || !colourNear(a, x, y, b.pixel(x, y)))) {
                ADD_FAILURE() << what << ": device pixel " << x << ", " << y;
                ++wrong;
            }
}

int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

struct WideLine {
    const char* name;
    int pen;
    int x1, y1, x2, y2;
};

const std::vector<WideLine> wideLines = {
    {"thickest pen, steep, down", 32767, 20, 0, 24, 60},
    {"thickest pen, shallow, right to left", 32767, 60, 12, 0, 16},
    {"thickest pen, ends beyond the canvas", 32767, -300, -200, 400, 300},
    {"wide pen, shallow", 21, -10, 5, 70, 30},
    {"wide pen, steep, up", 16, 30, 70, 18, -30},
    {"wide pen, anti-diagonal", 12, 60, 0, 0, 60},
    {"odd pen, short", 5, 10, 30, 50, 22},
};

// A line of a wide pen at scale 2 is the line drawn at twice the coordinates with twice the
// pen on the classic raster: the band drawLine paints, its ends cut square to the major axis,
// not a stroke with ends square to the line.
TEST(WideLineAtScale, is_the_classic_line_at_twice_the_coordinates_within_a_device_pixel)
{
    constexpr int Width = 64, Height = 48;
    for (const WideLine& c : wideLines) {
        Raster scaled = createScaledRaster(Width, Height, 2);
        clearRaster(scaled, White);
        setPen(scaled, c.pen, PenStyle::Solid);
        drawLine(scaled, c.x1, c.y1, c.x2, c.y2, DarkBlue);
        Raster twice = createRaster(2 * Width, 2 * Height);
        clearRaster(twice, White);
        setPen(twice, 2 * c.pen, PenStyle::Solid);
        drawLine(twice, 2 * c.x1, 2 * c.y1, 2 * c.x2, 2 * c.y2, DarkBlue);
        const QImage& got = rasterImage(scaled);
        const QImage& expected = rasterImage(twice);
        expectSameWithinAPixel(got, expected, c.name);
        // Not an empty or a full picture agreeing by accident, unless the pen fills it.
        EXPECT_GT(countColour(got, qRgb(0, 0, 139)), 0) << c.name;
    }
}

// Drawn in part, the line paints inside the part exactly what the whole line paints there,
// and nothing outside it, at any scale and on the classic raster as drawLine does.
TEST(WideLineAtScale, drawn_in_part_paints_only_the_part_as_the_whole_line_does)
{
    constexpr int Width = 64, Height = 48;
    const QRect part(16, 8, 24, 16);
    for (const double scale : {2.0, 8.0}) {
        for (const WideLine& c : wideLines) {
            const std::string what = std::string(c.name) + " x" + std::to_string(int(scale));
            Raster whole = createScaledRaster(Width, Height, scale);
            Raster inPart = createScaledRaster(Width, Height, scale);
            for (Raster* r : {&whole, &inPart}) {
                clearRaster(*r, White);
                setPen(*r, c.pen, PenStyle::Solid);
            }
            drawLine(whole, c.x1, c.y1, c.x2, c.y2, Red);
            drawLinePart(inPart, c.x1, c.y1, c.x2, c.y2, Red, part);
            const QImage& a = rasterImage(whole);
            const QImage& b = rasterImage(inPart);
            const QRect devicePart(int(part.x() * scale), int(part.y() * scale),
                                   int(part.width() * scale), int(part.height() * scale));
            int wrong = 0;
            for (int y = 0; y < a.height() && wrong < 5; ++y)
                for (int x = 0; x < a.width() && wrong < 5; ++x) {
                    const QRgb expected =
                        devicePart.contains(x, y) ? a.pixel(x, y) : qRgb(255, 255, 255);
                    if (b.pixel(x, y) != expected) {
                        ADD_FAILURE() << what << ": device pixel " << x << ", " << y;
                        ++wrong;
                    }
                }
        }
    }
    // The classic raster is drawn as drawLine draws it, the part notwithstanding.
    for (const WideLine& c : wideLines) {
        Raster whole = createRaster(Width, Height);
        Raster inPart = createRaster(Width, Height);
        for (Raster* r : {&whole, &inPart}) {
            clearRaster(*r, White);
            setPen(*r, c.pen, PenStyle::Solid);
        }
        drawLine(whole, c.x1, c.y1, c.x2, c.y2, Red);
        drawLinePart(inPart, c.x1, c.y1, c.x2, c.y2, Red, part);
        EXPECT_EQ(rasterImage(whole), rasterImage(inPart)) << c.name;
    }
}

// A line of the thickest pen with end points at the coordinates' limits still draws the band
// where it crosses the canvas, at any scale.
TEST(WideLineAtScale, far_end_points_draw_the_band_across_the_canvas)
{
    Raster r = createScaledRaster(40, 30, 8);
    clearRaster(r, White);
    setPen(r, 32767, PenStyle::Solid);
    drawLine(r, INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX - 9, Black);
    const QImage& image = rasterImage(r);
    EXPECT_EQ(countColour(image, qRgb(0, 0, 0)), image.width() * image.height());
}

} // namespace
