#include "app/canvas_area.h"
#include "app/canvas_zoom.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/type_in_place.h"
#include "document/cell_record.h"
#include "i18n/message_catalog.h"
#include "platform/raster.h"
#include "render/page_frame.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"
#include "ui/in_place_text_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(ZoomSteps, steps_run_from_25_to_400_and_stop_there)
{
    struct Case {
        int from;
        bool up;
        int to;
    };
    for (const Case c :
         {Case{100, true, 125}, Case{100, false, 75}, Case{400, true, 400}, Case{25, false, 25},
          Case{110, true, 125}, Case{110, false, 100}, Case{33, false, 25}, Case{300, true, 400}})
        EXPECT_EQ(nextZoomStep(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

TEST(ZoomSteps, the_device_scale_is_zoom_times_pixel_ratio_held_at_two)
{
    EXPECT_EQ(canvasDeviceScale(100, 1.0), 1.0);
    EXPECT_EQ(canvasDeviceScale(25, 1.0), 0.25);
    EXPECT_EQ(canvasDeviceScale(50, 2.0), 1.0);
    EXPECT_EQ(canvasDeviceScale(100, 2.0), 2.0);
    EXPECT_EQ(canvasDeviceScale(150, 1.0), 1.5);
    EXPECT_EQ(canvasDeviceScale(150, 2.0), 2.0);
    EXPECT_EQ(canvasDeviceScale(400, 1.0), 2.0);
    EXPECT_EQ(canvasDeviceScale(100, 0.0), 1.0) << "an unknown ratio is 1";
}

TEST(StartSize, the_classic_client_area_where_the_screen_has_room_else_the_largest_that_fits)
{
    const QSize bars(0, 60);
    EXPECT_EQ(startClientSize(QSize(1920, 1050), bars), QSize(1155, 990));
    EXPECT_EQ(startClientSize(QSize(1366, 738), bars), QSize(1155, 678));
    EXPECT_EQ(startClientSize(QSize(1024, 700), bars), QSize(1024, 640));
}

// The real window, shown offscreen, at 1155 x 990 with a table of 16-pixel cells.
class Zoom : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-zoom-");
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->resize(window->sizeHint());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        runCommand(*window, 3302); // Horizontal, 16-pixel cells
        // Two table cells with colours of their own, and one with text.
        for (const auto& [r, c] : {std::pair{2, 3}, std::pair{4, 6}}) {
            CellRecord& cell = state.grid->at(r, c);
            cell.inTable = 1;
            cell.backColour = r == 2 ? 0x0000C0 : 0x00C000;
        }
        assignCellText(state.grid->at(4, 6), u"ab");
        runCommand(*window, 1050); // Select all twice: one full repaint
        runCommand(*window, 1050);
    }

    void TearDown() override
    {
        window.reset();
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    // The middle of a cell on the canvas at 100%, in picture coordinates.
    QPoint viewPointOf(int row, int column) const
    {
        const int pitch = state.grid->cellWidth + state.grid->separation;
        return {column * pitch + pitch / 2, row * pitch + pitch / 2 + state.view.viewOffsetY};
    }
    // The same point on the canvas widget at the current zoom and scroll.
    QPoint widgetPointOf(int row, int column) const
    {
        const QPoint v = viewPointOf(row, column);
        const double zoom = window->zoomPercent / 100.0;
        return {static_cast<int>(v.x() * zoom) - window->canvas->scrollX(),
                static_cast<int>(v.y() * zoom)};
    }
    QImage shown() { return window->canvas->grab().toImage(); }
    void keyOnCanvas(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->canvas, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }
};

TEST_F(Zoom, zoom_keys_box_and_wheel_change_the_zoom_and_100_percent_comes_back_pixel_for_pixel)
{
    const QImage atStart = shown();
    keyOnCanvas(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->zoomPercent, 125);
    keyOnCanvas(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window->zoomPercent, 150);
    EXPECT_EQ(window->zoomBox->currentText(), "150%");
    keyOnCanvas(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window->zoomPercent, 125);

    window->zoomBox->setCurrentIndex(window->zoomBox->findData(400));
    emit window->zoomBox->activated(window->zoomBox->currentIndex());
    EXPECT_EQ(window->zoomPercent, 400);

    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->canvas, &wheel);
    EXPECT_EQ(window->zoomPercent, 300) << "Ctrl+wheel towards the user zooms out";
    EXPECT_EQ(state.view.viewOffsetY, 0) << "and does not scroll";

    keyOnCanvas(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->zoomPercent, 100);
    EXPECT_EQ(window->zoomBox->currentText(), "100%");
    EXPECT_TRUE(window->canvas->zoomedPicture().isNull());
    EXPECT_EQ(shown(), atStart);

    setZoom(*window, 10);
    EXPECT_EQ(window->zoomPercent, MinZoomPercent);
    setZoom(*window, 1000);
    EXPECT_EQ(window->zoomPercent, MaxZoomPercent);
}

// At 200% every cell is shown twice as large: what lies under a widget point is the cell
// the same point at 100% lands on, for the pointer, the tools and the colour capture.
TEST_F(Zoom, hit_testing_tools_and_colour_capture_work_at_every_zoom)
{
    for (const int zoom : {25, 50, 200, 400}) {
        SCOPED_TRACE(zoom);
        setZoom(*window, zoom);
        QApplication::processEvents();
        const QImage picture = window->canvas->zoomedPicture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(),
                  static_cast<int>(std::lround(CanvasSize * std::min(zoom, 200) / 100.0)));
        EXPECT_DOUBLE_EQ(picture.width() / picture.devicePixelRatio(), CanvasSize * zoom / 100.0)
            << "the page's size at the zoom";
        EXPECT_EQ(window->horizontalScroll->isVisible(), zoom > 100);

        // The cell selector on a free cell flips its selection.
        const bool before = state.grid->at(1, 1).selected != 0;
        QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, widgetPointOf(1, 1));
        EXPECT_NE(state.grid->at(1, 1).selected != 0, before);
        QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, widgetPointOf(1, 1));

        // The shown picture at the point is the cell's colour (at 25% a cell is four screen
        // pixels, which the smoothing blends with its outline).
        const QPoint at = widgetPointOf(2, 3);
        if (zoom >= 50)
            EXPECT_EQ(shown().pixelColor(at), QColor(0xC0, 0, 0));

        // The capture reads the cell's pixel at 100%.
        QTest::mouseClick(window->canvas, Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(state.capturedColour, 0x0000C0);
        for (QDialog* d : window->findChildren<QDialog*>())
            d->close();

        // The pointer's cell in the status bar.
        QTest::mouseMove(window->canvas, widgetPointOf(4, 6));
        QApplication::processEvents();
        EXPECT_TRUE(window->pointerCell->text().contains("5"))
            << window->pointerCell->text().toStdString();
        EXPECT_TRUE(window->pointerCell->text().contains("7"))
            << window->pointerCell->text().toStdString();
    }
}

TEST_F(Zoom, the_keyboard_cursor_frame_and_the_in_place_editor_land_on_the_box_at_every_zoom)
{
    for (const int zoom : {50, 200}) {
        SCOPED_TRACE(zoom);
        setZoom(*window, zoom);
        state.focusedBox = std::pair{4, 6};
        window->canvas->repaint();
        const std::optional<QRect> frame = window->canvas->focusFrame();
        ASSERT_TRUE(frame);
        const QRect onWidget = window->canvas->toWidget(*frame);
        EXPECT_TRUE(onWidget.contains(widgetPointOf(4, 6)));
        EXPECT_NEAR(onWidget.width(), frame->width() * zoom / 100.0, 2);

        ASSERT_TRUE(beginTypingInPlace(*window, 4, 6));
        InPlaceTextEditor* editor = inPlaceEditor(*window);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->geometry().contains(widgetPointOf(4, 6)));
        // Another zoom while typing moves the editor with its box.
        setZoom(*window, zoom == 50 ? 150 : 300);
        EXPECT_TRUE(editor->geometry().contains(widgetPointOf(4, 6)));
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

// A smaller window scrolls the page with its bars; the vertical bar moves the view offset as
// the keys do, by moving the picture painted last, and the rulers follow.
TEST_F(Zoom, resized_window_scrolls_with_bars_keys_and_rulers_following)
{
    window->resize(700, 500);
    QApplication::processEvents();
    ASSERT_TRUE(window->verticalScroll->isVisible());
    ASSERT_TRUE(window->horizontalScroll->isVisible());
    EXPECT_EQ(window->horizontalRuler->width(), window->canvas->width() + 1);
    EXPECT_EQ(window->verticalRuler->height(), window->canvas->height() + 1);

    int repaints = 0;
    auto show = state.view.showOnCanvas;
    state.view.showOnCanvas = [&](const Raster& r) {
        repaints += window->showingScrollStep ? 0 : 1;
        show(r);
    };
    const QImage rulerAtTop = window->verticalRuler->pixmap().toImage();
    window->verticalScroll->setValue(200);
    QApplication::processEvents();
    EXPECT_EQ(state.view.viewOffsetY, -200);
    EXPECT_EQ(repaints, 0) << "a scroll step moves the picture painted last";
    EXPECT_NE(window->verticalRuler->pixmap().toImage(), rulerAtTop);
    // The page's bottom comes into sight: the bound grows with a short canvas.
    EXPECT_EQ(window->verticalScroll->maximum(), CanvasSize - window->canvas->height());

    keyOnCanvas(Qt::Key_PageUp);
    EXPECT_EQ(state.view.viewOffsetY, -100);
    EXPECT_EQ(window->verticalScroll->value(), 100);
    keyOnCanvas(Qt::Key_Home);
    EXPECT_EQ(window->verticalScroll->value(), 0);

    const QImage rulerAtLeft = window->horizontalRuler->pixmap().toImage();
    window->horizontalScroll->setValue(300);
    QApplication::processEvents();
    EXPECT_EQ(window->canvas->scrollX(), 300);
    EXPECT_NE(window->horizontalRuler->pixmap().toImage(), rulerAtLeft);
    // Hit-testing follows the scroll across.
    const bool before = state.grid->at(1, 30).selected != 0;
    QTest::mouseClick(window->canvas, Qt::LeftButton, Qt::NoModifier, widgetPointOf(1, 30));
    EXPECT_NE(state.grid->at(1, 30).selected != 0, before);
}

} // namespace
