#include "document/table_grid.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/pictures.h"
#include "render/table_painter.h"
#include "tests/platform/picture_fixtures.h"
#include "tests/support/recording_messages.h"
#include "tests/support/smooth_resample.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr Colour Paper = 0x00FF00;
constexpr int CanvasWidth = 40;
constexpr int CanvasHeight = 30;

// A sharp pattern: every pixel differs from its four neighbours, so that a picture resampled
// at one size and then enlarged is nothing like the file resampled at the larger size.
QImage checkerboard(int w, int h, bool transparentGaps = false)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           (x + y) % 2
                               ? qRgb(20 + x * 15, 0, 200 - y * 10)
                               : (transparentGaps ? qRgba(0, 0, 0, 0) : qRgb(250, 240, 30)));
    return image;
}

class DeviceResolutionTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        startPictureCodecs();
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-device-resolution-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        grid.lineThickness = 1;
        grid.separation = 0;
        grid.rows = 1;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string save(const QImage& image, const std::string& name, const char* format = "PNG")
    {
        const auto path = (dir / name).string();
        writeFile(path, writeWithQt(image, format));
        return path;
    }

    // A table cell covering box (its outline on the box's edge).
    CellRecord& cellAt(int column, QRect box)
    {
        grid.columns = std::int16_t(std::max<int>(grid.columns, column + 1));
        CellRecord& cell = grid.at(0, column);
        cell.inTable = 1;
        cell.backColour = NoFillColour;
        cell.left = box.left();
        cell.top = box.top();
        cell.right = box.right() + 1;
        cell.bottom = box.bottom() + 1;
        return cell;
    }

    // The picture's slot is the box less its outline: one pixel in on every side.
    CellRecord& pictureCell(int column, const std::string& path, QRect box, Colour background)
    {
        CellRecord& cell = cellAt(column, box);
        assignText(cell.picture, path + "|" + std::to_string(background));
        return cell;
    }

    QImage paintAt(double scale, QSize canvas = QSize(CanvasWidth, CanvasHeight))
    {
        Raster r = createScaledRaster(canvas.width(), canvas.height(), scale);
        clearRaster(r, Paper);
        paintTable(r, grid, grid.columns, grid.rows, 0, 0, Silver, painter, messages);
        return rasterImage(r).copy();
    }

    std::filesystem::path dir;
    TableGrid grid;
    PainterState painter;
    RecordingMessages messages;
};

struct ScaleCase {
    const char* name;
    QImage picture;
    QRect box;
    int scale;
    Colour background;
    QSize fittedAt96;
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureAtScale : public DeviceResolutionTest,
                       public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PictureAtScale, the_picture_is_resampled_from_the_file_at_the_device_size)
{
    const ScaleCase& c = GetParam();
    pictureCell(0, save(c.picture, "p.png"), c.box, c.background);
    const QImage painted = paintAt(c.scale);

    const QImage expected = smoothlyResampled(
        c.picture, c.fittedAt96 * c.scale,
        qRgb(c.background & 0xFF, (c.background >> 8) & 0xFF, (c.background >> 16) & 0xFF));
    const QPoint origin = (c.box.topLeft() + QPoint(1, 1)) * c.scale;
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += !closeTo(painted.pixel(origin + QPoint(x, y)), expected.pixel(x, y), 1);
    EXPECT_EQ(differing, 0);
    // Around it the box's outline, where the 96-dpi picture has it.
    EXPECT_EQ(QColor(painted.pixel(origin - QPoint(1, 1))), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtScale,
                         ::testing::Values(
                             // At 96 dpi the 12 x 12 pattern shrinks to 4 x 4 blurred pixels; at 3x
                             // each of its pixels has a device pixel of its own.
                             ScaleCase{"shrunk_at_96_dpi_sharp_at_3x", checkerboard(12, 12),
                                       QRect(3, 2, 6, 6), 3, White, QSize(4, 4)},
                             ScaleCase{"small_picture_stretched_to_its_slot", checkerboard(4, 4),
                                       QRect(5, 4, 10, 8), 3, White, QSize(8, 6)},
                             ScaleCase{"transparent_parts_show_the_colour_before_the_picture",
                                       checkerboard(12, 12, true), QRect(3, 2, 8, 8), 2, 0x00FFFF,
                                       QSize(6, 6)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceResolutionTest, at_any_scale_the_picture_fills_the_inside_of_its_box_outline)
{
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    pictureCell(0, save(red, "red.png"), QRect(3, 5, 11, 9), White);
    for (const double scale : {1.0, 1.25, 1.5, 2.5, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage painted = paintAt(scale);
        // Along the middle row: paper, the outline, the picture up to the outline, paper.
        const int y = int(9.5 * scale);
        std::string runs;
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c(painted.pixel(x, y));
            const char kind = c == Qt::red     ? 'r'
                              : c == Qt::black ? 'k'
                              : c == Qt::green ? 'p'
                                               : '?';
            if (runs.empty() || runs.back() != kind)
                runs += kind;
        }
        EXPECT_EQ(runs, "pkrkp");
    }
}

TEST_F(DeviceResolutionTest, a_slot_far_larger_than_the_canvas_shows_the_same_pixels_at_any_canvas)
{
    // On a canvas of 800 x 800 at 3x the part that shows is too large to be resampled into a
    // picture of its own first and is resampled straight onto the canvas; on a small canvas
    // it is not. Both show the same picture.
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(x * 36, y * 60, (x * y * 40) % 256));
    pictureCell(0, save(picture, "g.png"), QRect(-500, -300, 3000, 2000), White);
    const QImage small = paintAt(3, QSize(100, 100));
    const QImage large = paintAt(3, QSize(800, 800));
    ASSERT_EQ(large.size(), QSize(2400, 2400));
    int differing = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            differing += !closeTo(small.pixel(x, y), large.pixel(x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(small.pixel(0, 0), small.pixel(299, 299));
}

TEST_F(DeviceResolutionTest, a_picture_after_a_cell_with_text_is_drawn)
{
    // Text that runs out of its box is drawn kept to the box, and that leaves the box's clip
    // on the raster's painter: the picture of a later cell must not be cut away by it.
    CellRecord& text = cellAt(0, QRect(0, 0, 30, 12));
    text.backColour = White;
    text.alignment = AlignCentred;
    assignCellText(text, u"Jefe 3\nArea");
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    pictureCell(1, save(red, "red.png"), QRect(31, 10, 9, 10), White);
    for (const int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        const QImage painted = paintAt(scale);
        EXPECT_EQ(QColor(painted.pixel(QPoint(35, 15) * scale)), QColor(Qt::red));
    }
}

TEST_F(DeviceResolutionTest, an_icon_at_a_scale_is_loaded_at_the_device_size)
{
    const QImage pattern = checkerboard(12, 12);
    const std::string path = save(pattern, "i.ico", "ico");
    Raster r = createScaledRaster(CanvasWidth, CanvasHeight, 3);
    clearRaster(r, Paper);
    renderIcon(r, path, 5, 6, 8, 9, painter.pictures);
    const QImage painted = rasterImage(r);
    int differing = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            differing += !closeTo(painted.pixel(15 + x, 18 + y), pattern.pixel(x, y), 1);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(QColor(painted.pixel(14, 18)), QColor(Qt::green));
    EXPECT_EQ(QColor(painted.pixel(27, 18)), QColor(Qt::green));
}

// The pictures an SVG embeds, decoded.
std::vector<QImage> embeddedPictures(const QByteArray& svg)
{
    std::vector<QImage> pictures;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            if (a.name() != u"href")
                continue;
            const QString href = a.value().toString();
            const auto comma = href.indexOf(',');
            pictures.push_back(
                QImage::fromData(QByteArray::fromBase64(href.mid(comma + 1).toLatin1())));
        }
    }
    return pictures;
}

TEST_F(DeviceResolutionTest, a_vector_page_embeds_the_files_pixels_up_to_what_the_box_can_use)
{
    // A small picture: its own pixels, not the 4 x 4 it shrinks to at 96 dpi. A large one:
    // 300 to the inch of its 10 x 10 box. An icon: the image the file holds.
    const QImage small = checkerboard(12, 12);
    pictureCell(0, save(small, "small.png"), QRect(1, 1, 6, 6), White);
    pictureCell(1, save(checkerboard(400, 400), "large.png"), QRect(10, 1, 12, 12), White);
    CellRecord& iconCell = cellAt(2, QRect(25, 1, 10, 10));
    iconCell.backColour = White;
    assignText(iconCell.icon, save(small, "i.ico", "ico"));

    QByteArray svg;
    {
        QBuffer buffer(&svg);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(CanvasWidth, CanvasHeight));
        generator.setResolution(96);
        Raster r = createDeviceRaster(generator, CanvasWidth, CanvasHeight, 1.0);
        ASSERT_TRUE(rasterPainter(r).isActive());
        clearRaster(r, Paper);
        paintTable(r, grid, grid.columns, grid.rows, 0, 0, Silver, painter, messages);
        ASSERT_TRUE(r.painter->end());
    }
    const std::vector<QImage> pictures = embeddedPictures(svg);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].size(), QSize(12, 12));
    EXPECT_EQ(pictures[0].convertToFormat(QImage::Format_RGB32),
              smoothlyResampled(small, QSize(12, 12), qRgb(255, 255, 255)));
    // A 10 x 10 slot at 300 dpi: 10 * 300 / 96 pixels, rounded up.
    EXPECT_EQ(pictures[1].size(), QSize(32, 32));
    EXPECT_EQ(pictures[2].size(), QSize(12, 12));
}

} // namespace
