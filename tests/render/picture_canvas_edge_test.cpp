/*
 * Checks that a table cell's picture, painted onto a small paper-coloured raster, matches the
 * picture scaled whole by a smooth resampler and then clipped to the canvas, whether its slot lies
 * inside, across or beyond the canvas edges. The fixture saves PNGs into a per-process temporary
 * directory, builds a one-row grid whose cells carry a picture path, and paints the whole table.
 * Further tests check that stacked pictures show only what later ones leave, that a decoded file
 * is reused while its size and modification time stay the same, and that an undecodable file is
 * reported once per version and never read while off the canvas.
 */
#include "document/table_grid.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"
#include "tests/support/smooth_resample.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

constexpr Colour Paper = 0x00FF00;
constexpr int RasterWidth = 60;
constexpr int RasterHeight = 50;

// Pictures whose every pixel differs, so that any shift or resampling difference shows.
QImage gradient(int w, int h, int seed)
{
    // RGB32 carries no alpha, so the white background never shows through; for x = 1, y = 0, seed
    // 1 the pixel is (87, 20, 2).
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + seed * 50) % 256, (y * 53 + seed * 20) % 256,
                                (x * y * 11 + seed) % 256));
    return image;
}

class PictureEdgeTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        startPictureCodecs();
        // The process id in the name keeps test processes running at once from sharing files;
        // TearDown removes the directory with everything saved into it.
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-edge-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // A one-pixel outline puts the slot one pixel in on every side, and with no separation the
        // cell coordinates are raster coordinates.
        grid.lineThickness = 1;
        grid.separation = 0;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string save(const QImage& image, const std::string& name)
    {
        const auto path = (dir / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }

    // A table cell without fill showing the picture, its box from (x1, y1) to (x2, y2).
    CellRecord& pictureCell(int column, const std::string& path, QRect box)
    {
        grid.rows = 1;
        // The column count only grows, so cells set up earlier in the same test are still painted.
        grid.columns = std::int16_t(std::max<int>(grid.columns, column + 1));
        CellRecord& cell = grid.at(0, column);
        cell.inTable = 1;
        cell.backColour = NoFillColour;
        cell.left = box.left();
        cell.top = box.top();
        // QRect's right() and bottom() are inclusive, so the cell ends one past them: QRect(5, 5,
        // 40, 30) gives left 5 and right 45.
        cell.right = box.right() + 1;
        cell.bottom = box.bottom() + 1;
        // The path is followed by a bar and a decimal colour; 16777215 is 0xFFFFFF, the same white
        // the references pass to smoothlyResampled.
        assignText(cell.picture, path + "|16777215");
        return cell;
    }

    Raster paint()
    {
        Raster r = createRaster(RasterWidth, RasterHeight);
        clearRaster(r, Paper);
        paintTable(r, grid, grid.columns, grid.rows, 0, 0, Silver, painter, messages);
        return r;
    }

    std::filesystem::path dir;
    TableGrid grid;
    PainterState painter;
    RecordingMessages messages;
};

struct EdgeCase {
    const char* name;
    QRect box;
    QSize picture;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureEdgeCases : public PictureEdgeTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PictureEdgeCases, a_picture_draws_what_scaling_it_whole_and_clipping_to_the_canvas_draws)
{
    const EdgeCase c = GetParam();
    const QImage picture = gradient(c.picture.width(), c.picture.height(), 1);
    pictureCell(0, save(picture, "p.png"), c.box);
    const Raster r = paint();

    // Slot W - 2 by H - 2 at an inset of 1; the fit rule gives the picture's size in it.
    const QSize slot(c.box.width() - 2, c.box.height() - 2);
    // Only a picture larger than the slot along its tighter side is shrunk, keeping its
    // proportions; otherwise it stretches to the whole slot. For "shrunk_across_right" the slot is
    // 88 x 38 and the picture 200 x 50: 200 / 88 ≈ 2.27 beats 50 / 38 ≈ 1.32 and 88 < 200, so the
    // height becomes round(50 / 2.27) = 22. For "inside" neither branch applies and 7 x 5
    // stretches to 38 x 28.
    QSize fitted = slot;
    const double iw = c.picture.width(), ih = c.picture.height();
    if (iw / slot.width() > ih / slot.height() && slot.width() < iw)
        fitted.setHeight(int(std::nearbyint(ih / (iw / slot.width()))));
    else if (iw / slot.width() <= ih / slot.height() && slot.height() < ih)
        fitted.setWidth(int(std::nearbyint(iw / (ih / slot.height()))));
    const QImage full = smoothlyResampled(picture, fitted, qRgb(255, 255, 255));
    const QPoint origin = c.box.topLeft() + QPoint(1, 1);
    int compared = 0;
    for (int y = 0; y < RasterHeight; ++y)
        for (int x = 0; x < RasterWidth; ++x) {
            const QPoint inPicture = QPoint(x, y) - origin;
            // Only pixels on the canvas inside the scaled picture are compared; the outline and
            // the paper around it are not checked here.
            if (!full.rect().contains(inPicture))
                continue;
            // rasterImage takes a non-const Raster.
            ASSERT_EQ(QColor(rasterImage(const_cast<Raster&>(r)).pixel(x, y)),
                      QColor(full.pixel(inPicture)))
                << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, PictureEdgeCases,
    ::testing::Values(EdgeCase{"inside", QRect(5, 5, 40, 30), QSize(7, 5)},
                      EdgeCase{"across_right_and_bottom", QRect(10, 8, 400, 300), QSize(7, 5)},
                      EdgeCase{"across_left_and_top", QRect(-300, -200, 340, 230), QSize(7, 5)},
                      EdgeCase{"across_every_edge", QRect(-25, -20, 120, 100), QSize(9, 6)},
                      EdgeCase{"shrunk_across_right", QRect(30, 4, 90, 40), QSize(200, 50)},
                      EdgeCase{"shrunk_across_left", QRect(-37, 4, 150, 40), QSize(400, 70)},
                      EdgeCase{"shrunk_across_bottom", QRect(3, 20, 50, 150), QSize(70, 400)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureEdgeTest,
       pictures_stacked_over_each_other_show_exactly_what_painting_each_whole_shows)
{
    // Three large slots, each painted over the previous one and each reaching beyond the
    // canvas: only what the later ones leave of the earlier ones is drawn.
    const QRect boxes[] = {QRect(2, 2, 300, 300), QRect(20, 10, 300, 300), QRect(35, 30, 300, 30)};
    Raster expected = createRaster(RasterWidth, RasterHeight);
    clearRaster(expected, Paper);
    // Every picture here is smaller than its slot, so each is stretched to the slot's full size,
    // and later boxes, having no fill, leave earlier pictures showing only outside them.
    for (int k = 0; k < 3; ++k) {
        const QImage picture = gradient(5 + k, 4, k);
        pictureCell(k, save(picture, std::string("s").append(std::to_string(k)).append(".png")),
                    boxes[k]);
        // The reference: the cell's outline, then its picture scaled whole and copied.
        setPen(expected, 1, PenStyle::Solid);
        drawBox(expected, boxes[k].left(), boxes[k].top(), boxes[k].right() + 1,
                boxes[k].bottom() + 1, Black, BoxFill::None, 0);
        const QImage full =
            smoothlyResampled(picture, boxes[k].size() - QSize(2, 2), qRgb(255, 255, 255));
        QPainter(&expected.image).drawImage(boxes[k].topLeft() + QPoint(1, 1), full);
    }
    Raster r = paint();
    EXPECT_EQ(rasterImage(r), rasterImage(expected));
}

TEST_F(PictureEdgeTest, a_file_is_decoded_once_while_its_size_and_time_stay_the_same)
{
    const std::string path = save(gradient(8, 8, 1), "same.png");
    CellRecord& cell = pictureCell(0, path, QRect(0, 0, 30, 30));
    const Raster first = paint();
    // Another picture of the same byte size with the old time: the decoded file is kept,
    // even for a slot of another size.
    const auto time = std::filesystem::last_write_time(path);
    const auto size = std::filesystem::file_size(path);
    std::string other = save(gradient(8, 8, 3), "other.png");
    // The cached decode is kept only if the byte size matches as well as the time, so both files
    // must save to the same length.
    ASSERT_EQ(std::filesystem::file_size(other), size);
    std::filesystem::rename(other, path);
    std::filesystem::last_write_time(path, time);
    // The slot becomes 24 x 28, so raster pixel (10, 10) is pixel (9, 9) of the picture resampled
    // from the first, still cached, decode.
    cell.right = 26;
    const Raster kept = paint();
    EXPECT_EQ(rasterImage(const_cast<Raster&>(kept)).pixel(10, 10),
              smoothlyResampled(gradient(8, 8, 1), QSize(24, 28), qRgb(255, 255, 255)).pixel(9, 9));
    // A new time is a new version of the file, read again.
    std::filesystem::last_write_time(path, time + std::chrono::seconds(5));
    const Raster reread = paint();
    EXPECT_EQ(rasterImage(const_cast<Raster&>(reread)).pixel(10, 10),
              smoothlyResampled(gradient(8, 8, 3), QSize(24, 28), qRgb(255, 255, 255)).pixel(9, 9));
}

TEST_F(PictureEdgeTest,
       an_undecodable_file_is_reported_and_read_once_per_version_and_never_off_the_canvas)
{
    const auto path = (dir / "garbage.bmp").string();
    // A 600-byte file that starts with the BMP signature but holds no valid image, so decoding
    // fails.
    std::string garbage(600, 'x');
    garbage[0] = 'B';
    garbage[1] = 'M';
    std::ofstream(path, std::ios::binary) << garbage;
    // The box starts five pixels right of the canvas, so none of it is visible.
    CellRecord& cell = pictureCell(0, path, QRect(RasterWidth + 5, 0, 30, 30));
    paint();
    EXPECT_TRUE(messages.shown.empty()); // wholly off the canvas: never read

    cell.left = 0;
    cell.right = 30;
    paint();
    // A second paint with the same file version must not try again, leaving exactly one message.
    paint();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "[GraphicLoadImageFileToBitmap] [GdipLoadImagefromFile] read error on <" + path +
                  ">");

    // A valid picture put in its place without changing size or time is not tried: the
    // failure belongs to that version of the file.
    const auto time = std::filesystem::last_write_time(path);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(QString::fromStdString(path), "PNG");
    // Padding the PNG back to 600 bytes and restoring the time makes it look like the failed
    // version, so the remembered failure stands and nothing is decoded.
    std::filesystem::resize_file(path, garbage.size());
    std::filesystem::last_write_time(path, time);
    Raster unchanged = paint();
    EXPECT_NE(QColor(rasterImage(unchanged).pixel(10, 10)), QColor(Qt::red));

    // Only a new time makes it a new version; the padded PNG is then expected to decode red
    // without a second message.
    std::filesystem::last_write_time(path, time + std::chrono::seconds(5));
    Raster changed = paint();
    EXPECT_EQ(QColor(rasterImage(changed).pixel(10, 10)), QColor(Qt::red));
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
