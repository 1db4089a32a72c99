#include "platform/png_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The colour type byte of the IHDR chunk: 8 signature bytes, 8 of chunk header, then
// width (4), height (4), bit depth (1) and colour type.
int colourType(const std::vector<std::uint8_t>& png)
{
    return png.size() > 25 ? png[25] : -1;
}

QImage picture(int width, int height, QImage::Format format,
               const std::function<QRgb(int, int)>& colourAt)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

// The PNG of the image has the colour type given and decodes to the same pixels.
void expectWrittenWhole(const QImage& image, int expectedType)
{
    const std::vector<std::uint8_t> png = encodePng(image);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(colourType(png), expectedType);
    const QImage decoded = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(decoded.isNull());
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_EQ(decoded.convertToFormat(format), image.convertToFormat(format));
}

TEST(PngWriter, keeps_every_pixel_in_the_smallest_fitting_colour_type)
{
    const struct {
        const char* what;
        QImage image;
        int expectedType; // 3 palette, 2 RGB, 6 RGBA
    } cases[] = {
        {"three colours",
         picture(4, 4, QImage::Format_RGB32,
                 [](int x, int y) {
                     return (x + y) % 3 == 0   ? qRgb(255, 255, 255)
                            : (x + y) % 3 == 1 ? qRgb(0, 0, 0)
                                               : qRgb(10, 200, 30);
                 }),
         3},
        {"exactly 256 colours",
         picture(16, 16, QImage::Format_RGB32,
                 [](int x, int y) { return qRgb(x * 16, y * 16, 7); }),
         3},
        {"257 colours",
         picture(257, 1, QImage::Format_RGB32,
                 [](int x, int) { return qRgb(x % 256, x / 256, 0); }),
         2},
        {"transparency",
         picture(4, 4, QImage::Format_ARGB32,
                 [](int x, int y) { return qRgba(x * 60, y * 60, 9, x * 80); }),
         6},
        {"a format to convert",
         picture(5, 3, QImage::Format_RGB888, [](int x, int y) { return qRgb(x, y, x * y); }), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectWrittenWhole(c.image, c.expectedType);
    }
}

// Pictures of half a megabyte of image data and more are deflated in two parts at once; the
// parts must join into one stream that gives back every pixel (zlib checks the sum of all
// rows), whatever the colour type, including rows that repeat across the cut.
TEST(PngWriter, large_pictures_deflated_in_parts_keep_every_pixel)
{
    const struct {
        const char* what;
        QImage image;
        int expectedType;
    } cases[] = {
        {"palette, bands across the middle",
         picture(1200, 500, QImage::Format_RGB32,
                 [](int x, int y) { return qRgb((x / 7) % 25 * 10, y / 50 * 20, 3); }),
         3},
        {"RGB, noise",
         picture(700, 301, QImage::Format_RGB32,
                 [](int x, int y) {
                     const unsigned v = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u);
                     return qRgb(int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255));
                 }),
         2},
        {"RGB, one colour but the last row",
         picture(1000, 300, QImage::Format_RGB32,
                 [](int x, int y) { return y == 299 ? qRgb(x % 256, x / 256, 1) : qRgb(9, 9, 9); }),
         2},
        {"RGBA",
         picture(
             400, 401, QImage::Format_ARGB32,
             [](int x, int y) { return qRgba(x % 256, y % 256, (x + y) % 256, (x * y) % 256); }),
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectWrittenWhole(c.image, c.expectedType);
    }
}

TEST(PngWriter, keeps_the_resolution_and_refuses_a_null_picture)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(7559);
    const std::vector<std::uint8_t> png = encodePng(image);
    const QImage decoded = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
    EXPECT_EQ(decoded.dotsPerMeterY(), 7559);
    EXPECT_TRUE(encodePng(QImage()).empty());
}

} // namespace
