/*
 * Runs the editor under a Qt scale factor of 2 on the offscreen platform and checks that the
 * canvas picture, its screen grab and the horizontal ruler all carry device pixel ratio 2. The
 * fixture gives the editor a configuration folder of its own, keyed by process id. It then builds
 * and shows the main window, runs a few commands and puts "Wg" into cell (3, 3) before the test
 * compares images. The test compares the top-left 400 by 400 device pixels of the zoomed picture,
 * the widget grab and a painting made directly at scale 2, and requires the picture to differ from
 * the 1x bitmap enlarged pixel by pixel.
 */
#include "app/canvas_zoom.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "document/cell_record.h"
#include "i18n/message_catalog.h"
#include "platform/raster.h"
#include "render/page_frame.h"
#include "render/table_view.h"
#include "tests/support/recording_messages.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The editor on a screen of two device pixels a pixel (the program runs with
// QT_SCALE_FACTOR=2, see main below).
class HiDpi : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // The process id keeps separate runs from sharing a folder, and remove_all clears anything
        // left by an earlier run with the same id.
        dir = fs::temp_directory_path() / ("cv-hidpi-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->resize(window->sizeHint());
        window->show();
        // The window must be exposed before grab() can return what is drawn on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        runCommand(*window, 3302);
        CellRecord& cell = state.grid->at(3, 3);
        cell.inTable = 1;
        assignCellText(cell, u"Wg");
        runCommand(*window, 1050);
        runCommand(*window, 1050);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window is destroyed first because it was built on state and messages, which the
        // fixture destroys after it.
        window.reset();
        fs::remove_all(dir);
    }
};

TEST_F(HiDpi, the_canvas_shows_the_table_painted_at_the_screens_resolution)
{
    ASSERT_EQ(window->canvas->devicePixelRatioF(), 2.0);
    const QImage picture = window->canvas->zoomedPicture();
    ASSERT_FALSE(picture.isNull());
    // CanvasSize is in logical pixels, so at ratio 2 the picture holds twice as many device pixels
    // on each side.
    EXPECT_EQ(picture.size(), QSize(2 * CanvasSize, 2 * CanvasSize));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);

    // What reaches the screen is that picture, device pixel for device pixel.
    const QImage screen = window->canvas->grab().toImage();
    EXPECT_EQ(screen.width(), 2 * window->canvas->width());
    // Only this corner is compared, and both sides are converted to RGB32 so that differing pixel
    // formats alone cannot fail the comparison.
    const QRect part(0, 0, 400, 400);
    EXPECT_EQ(screen.copy(part).convertToFormat(QImage::Format_RGB32),
              picture.copy(part).convertToFormat(QImage::Format_RGB32));

    // It is the painter's picture at scale 2, not the 96-dpi one with each pixel doubled.
    Raster scaled = createScaledRaster(CanvasSize, CanvasSize, 2.0);
    QImage painted;
    // When the platform provides a raster at scale 2, the painter runs on it afresh; otherwise the
    // table bitmap is converted by deviceImage at ratio 2.
    if (rasterScale(scaled) == 2.0) {
        paintCanvas(scaled, *state.grid, state.painter, messages);
        painted = rasterImage(scaled).copy();
    } else {
        painted = deviceImage(state.view.tableBitmap, 2.0, CanvasSize, CanvasSize);
    }
    EXPECT_EQ(picture.copy(part).convertToFormat(QImage::Format_RGB32),
              painted.copy(part).convertToFormat(QImage::Format_RGB32));
    // This is a nearest-neighbour enlargement of the 1x bitmap, and the picture must differ from
    // it.
    const QImage doubled =
        rasterImage(state.view.tableBitmap)
            .scaled(2 * CanvasSize, 2 * CanvasSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(picture.copy(part).convertToFormat(QImage::Format_RGB32),
              doubled.copy(part).convertToFormat(QImage::Format_RGB32));

    // The rulers too have the screen's pixels.
    EXPECT_EQ(window->horizontalRuler->pixmap().devicePixelRatio(), 2.0);
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_SCALE_FACTOR", "2", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
