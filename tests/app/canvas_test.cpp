/*
 * Tests the editor's canvas end to end. Each test starts the main window as the program does,
 * drives it with real mouse, key, wheel and drop events and menu commands, and then checks the
 * grid cells, the view offset, the shown pixels and what was asked of the user. The Canvas fixture
 * gives each test a fresh configuration folder, records messages and choosers through
 * RecordingMessages and counts canvas refreshes by wrapping the view's show callback. start must
 * run before any helper that touches the window. Some tests install their own canvas handlers in
 * place of the text and favourite-colour dialogs, and one drives the real text dialog from a
 * timer.
 */
#include "app/canvas_handler.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/work_file_commands.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"
#include "tests/support/recording_messages.h"
#include "tests/support/table_soundness.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Row 1 is the default, for catalog tables read at a single row.
std::string catalog(CatalogTable table, int row = 1)
{
    return std::string(catalogText(table, row));
}

// The editor as the program starts it, driven through its canvas with real mouse, key and
// wheel events; every chooser and message box is answered by the test.
class Canvas : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
    int refreshes = 0;

    void SetUp() override { dir = freshTestConfigFolder("cv-canvas-"); }

    void TearDown() override
    {
        // The window is destroyed before its folder is removed.
        window.reset();
        // start sets the language globally from the settings, so it is put back to Spanish for the
        // next test.
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void start(const std::string& commandLineFile = {})
    {
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, commandLineFile);
        // The callback is wrapped only after initialisation, so start-up drawing is not counted;
        // the previous callback is kept and called, so the canvas still updates.
        auto show = state.view.showOnCanvas;
        state.view.showOnCanvas = [this, show](const Raster& r) {
            ++refreshes;
            show(r);
        };
    }

    void run(int id) { runCommand(*window, id); }

    // The middle of a cell on the canvas, by the table's cell pitch.
    QPoint pointOf(int row, int column) const
    {
        const int pitchX = state.grid->cellWidth + state.grid->separation;
        const int pitchY = state.grid->cellHeight + state.grid->separation;
        // With a pitch of 16 and no scroll, row 2, column 3 is at (56, 40).
        return {column * pitchX + pitchX / 2, row * pitchY + pitchY / 2 + state.view.viewOffsetY};
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window->canvas, button, Qt::NoModifier, at);
    }
    void clickCell(int row, int column) { click(pointOf(row, column)); }
    void key(Qt::Key k) { QTest::keyClick(window->canvas, k); }
    void wheel(int angle)
    {
        QWheelEvent event(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->canvas, &event);
    }

    // Free cells turned into table cells through the canvas and Create table.
    void tableCells(const std::vector<std::pair<int, int>>& cells)
    {
        // After command 1008 a click marks a cell, as the tiny-cells test checks, and 3300 then
        // turns the marked cells into table cells.
        run(1008);
        for (const auto& [r, c] : cells)
            clickCell(r, c);
        run(3300);
        for (const auto& [r, c] : cells)
            ASSERT_EQ(state.grid->at(r, c).inTable, 1) << r << "," << c;
    }

    std::vector<QDialog*> colourCaughtDialogs() const
    {
        std::vector<QDialog*> found;
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->findChild<QLabel*>("value"))
                found.push_back(d);
        return found;
    }
};

TEST_F(Canvas, merge_of_three_cells_marked_by_clicks_makes_one_box)
{
    start();
    run(3302);
    tableCells({{2, 3}, {2, 4}, {2, 5}});
    for (const int c : {3, 4, 5})
        clickCell(2, c);
    for (const int c : {3, 4, 5})
        EXPECT_EQ(state.grid->at(2, c).marked, 1) << c;
    // Three marked cells in a row become one box: the first stays as master and spans the run, and
    // the others are absorbed to the left.
    run(1010);

    const TableGrid& g = *state.grid;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(g.at(2, 3).merge, NotMerged);
    EXPECT_EQ(g.at(2, 4).merge, MergedLeft);
    EXPECT_EQ(g.at(2, 5).merge, MergedLeft);
    // With a step of 16, the box runs from column 3's left edge to column 6's, the width of three
    // cells.
    EXPECT_EQ(g.at(2, 3).left, TableOrigin + 3 * 16);
    EXPECT_EQ(g.at(2, 3).right, TableOrigin + 6 * 16);
    for (const int c : {3, 4, 5})
        EXPECT_EQ(g.at(2, c).marked, 0) << c;
    EXPECT_EQ(tableSoundnessFault(g, state.editing), "");
    EXPECT_TRUE(state.modified);
}

TEST_F(Canvas, a_gap_in_the_clicked_run_drops_the_marks_and_the_merge_is_refused)
{
    start();
    run(3302);
    tableCells({{2, 3}, {2, 4}, {2, 5}});
    clickCell(2, 3);
    // The second click is not next to the first, so both marks are dropped and nothing is left to
    // merge.
    clickCell(2, 5); // skips (2, 4)
    EXPECT_EQ(state.grid->at(2, 3).marked, 0);
    EXPECT_EQ(state.grid->at(2, 5).marked, 0);
    run(1010);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The refusal joins two catalog lines with a carriage return and line feed, under the
    // ProgrammerTitle caption.
    EXPECT_EQ(messages.shown[0].text,
              catalog(CatalogTable::MergeMsgs, 1) + "\r\n" + catalog(CatalogTable::MergeMsgs, 2));
    EXPECT_EQ(messages.shown[0].caption, catalog(CatalogTable::ProgrammerTitle));
    EXPECT_EQ(state.grid->at(2, 4).merge, NotMerged);
}

TEST_F(Canvas, a_click_on_a_free_cell_flips_its_selection_and_drops_the_marks)
{
    start();
    run(3303);
    tableCells({{0, 0}, {0, 1}});
    clickCell(0, 0);
    clickCell(0, 1);
    // A click on a free cell flips its selection and clears the marks left on table cells.
    clickCell(5, 5);
    EXPECT_EQ(state.grid->at(5, 5).selected, 1);
    EXPECT_EQ(state.grid->at(0, 0).marked, 0);
    EXPECT_EQ(state.grid->at(0, 1).marked, 0);
    clickCell(5, 5);
    EXPECT_EQ(state.grid->at(5, 5).selected, 0);
}

struct ScrollCase {
    const char* name;
    int from;
    int key;   // 0 for a wheel notch
    int wheel; // angle of the notch: negative towards the user
    int to;
    // Whether the event should repaint the canvas exactly once.
    bool refreshed;
};

TEST_F(Canvas, scroll_keys_and_wheel_keep_their_bounds_and_overshoots)
{
    // On this template, Down stops at -561, PageDown steps 100 and may overshoot to -600 but no
    // further, and PageUp may overshoot to 50 above the top. A wheel notch of 120 moves 15 pixels.
    // End, Home and every wheel notch repaint even when the offset does not change.
    const ScrollCase cases[] = {
        {"down to the bound", -560, Qt::Key_Down, 0, -561, true},
        {"down at the bound", -561, Qt::Key_Down, 0, -561, false},
        {"up at the top", 0, Qt::Key_Up, 0, 0, false},
        {"up", -1, Qt::Key_Up, 0, 0, true},
        {"page down overshoots", -500, Qt::Key_PageDown, 0, -600, true},
        {"page down past the bound", -600, Qt::Key_PageDown, 0, -600, false},
        {"page up overshoots", -50, Qt::Key_PageUp, 0, 50, true},
        {"page up above the top", 50, Qt::Key_PageUp, 0, 50, false},
        {"up above the top", 50, Qt::Key_Up, 0, 50, false},
        {"down above the top", 50, Qt::Key_Down, 0, 49, true},
        {"end at the end", -561, Qt::Key_End, 0, -561, true},
        {"end from beyond", -600, Qt::Key_End, 0, -561, true},
        {"home at the top", 0, Qt::Key_Home, 0, 0, true},
        {"home from above", 50, Qt::Key_Home, 0, 0, true},
        {"a letter", -20, Qt::Key_A, 0, -20, false},
        {"wheel down overshoots", -550, 0, -120, -565, true},
        {"wheel down at the bound", -561, 0, -120, -561, true},
        {"wheel up overshoots", -10, 0, 120, 5, true},
        {"wheel up above the top", 5, 0, 120, 5, true},
    };
    start();
    run(3302);
    for (const ScrollCase& c : cases) {
        // Each case sets the offset directly and counts only the refreshes its own event causes.
        state.view.viewOffsetY = c.from;
        refreshes = 0;
        if (c.key != 0)
            key(static_cast<Qt::Key>(c.key));
        else
            wheel(c.wheel);
        EXPECT_EQ(state.view.viewOffsetY, c.to) << c.name;
        EXPECT_EQ(refreshes, c.refreshed ? 1 : 0) << c.name;
        if (c.refreshed) {
            // The canvas row 0 shows the table row -offset, or paper above the table.
            const QImage& shown = window->canvas->shownImage();
            const QImage table = rasterImage(state.view.tableBitmap);
            // to = -561 shows table row 561 at the top; to = 50 leaves 50 rows of white paper
            // above the table.
            const int tableRow = -c.to;
            if (tableRow >= 0)
                EXPECT_EQ(shown.pixel(40, 0), table.pixel(40, tableRow)) << c.name;
            else
                EXPECT_EQ(shown.pixel(40, 0), qRgb(255, 255, 255)) << c.name;
        }
    }
}

TEST_F(Canvas, scroll_steps_show_the_pixels_of_a_full_refresh)
{
    start();
    run(3302);
    // Straight after New the table bitmap holds the cells as New drew them.
    key(Qt::Key_PageDown);
    // PageDown draws from the table bitmap; a full repaint afterwards must give the same pixels.
    const QImage afterNew = window->canvas->shownImage();
    repaintTable(state.view, *state.grid, state.painter, messages);
    EXPECT_EQ(window->canvas->shownImage(), afterNew);

    // Every cell is written straight into the grid as a table cell with text and a colour pattern,
    // so the scroll steps have varied pixels to copy.
    for (int i = 0; i < state.grid->rows; ++i)
        for (int j = 0; j < state.grid->columns; ++j) {
            CellRecord& c = state.grid->at(i, j);
            c.inTable = 1;
            c.alignment = AlignLeft;
            c.backColour = (i + j) % 3 == 0 ? 0x00FFFF : White;
            assignCellText(c, u"ab cd");
        }
    clickCell(3, 3); // a marking click repaints everything
    // One-row, page and end steps plus a wheel notch, each drawing from the bitmap.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_End})
        key(k);
    wheel(120);
    const QImage scrolled = window->canvas->shownImage();
    const QImage ruler = window->verticalRuler->pixmap().toImage();
    // A full repaint and ruler redraw must reproduce exactly what the steps showed, on the canvas
    // and on the vertical ruler.
    repaintTable(state.view, *state.grid, state.painter, messages);
    redrawRulers(*window);
    EXPECT_EQ(window->canvas->shownImage(), scrolled);
    EXPECT_EQ(window->verticalRuler->pixmap().toImage(), ruler);
}

TEST_F(Canvas, clicks_past_the_grid_of_a_file_with_tiny_cells_change_nothing)
{
    // A file from elsewhere: 101 x 101 cells of 3 pixels, every one a table cell, covers
    // only the top left of the canvas; the hit test would reach column 280 at its right.
    TableGrid tiny;
    UndoStore undo;
    createTable(tiny, undo, *templateForCommand(3302));
    tiny.rows = tiny.columns = GridSize;
    tiny.cellWidth = tiny.cellHeight = 3;
    tiny.separation = 0;
    for (int i = 0; i < GridSize; ++i)
        for (int j = 0; j < GridSize; ++j) {
            CellRecord& c = tiny.at(i, j);
            // Every cell copies the first cell's fields, then gets its own position and the tiny
            // sizes, so each record agrees with the grid.
            c = tiny.at(0, 0);
            c.row = static_cast<std::int16_t>(i);
            c.column = static_cast<std::int16_t>(j);
            c.tableRows = c.tableColumns = GridSize;
            c.cellWidth = c.cellHeight = 3;
            c.separation = 0;
            c.inTable = 1;
        }
    const fs::path file = dir / "tiny.qvtb";
    // Saved and then opened as the command-line file, so the grid comes from the file as start-up
    // reads it.
    ASSERT_TRUE(saveWorkFile(file.string(), tiny, messages));
    start(file.string());
    ASSERT_TRUE(state.tableOpen);
    ASSERT_EQ(state.grid->cellWidth, 3);
    const GridCells before = state.grid->cells;

    // Each tool is tried with a picture ready in the chooser; any request for it would show in
    // fileRequests.
    for (const int tool : {1008, 1009, 1022, 1112}) {
        run(tool);
        messages.files.assign({"/tmp/p.png"});
        // 101 cells of 3 pixels with no gap span pixels 0 to 302, so each of these points lies
        // past the grid.
        for (const QPoint at : {QPoint(1000, 10), QPoint(10, 900), QPoint(303, 303)})
            click(at);
    }
    EXPECT_EQ(state.grid->cells, before);
    EXPECT_TRUE(messages.fileRequests.empty());
    EXPECT_FALSE(state.modified);

    run(1008);
    // 302 divided by 3 is 100, the last row and column.
    click(QPoint(302, 302)); // the last cell is still reached
    EXPECT_EQ(state.grid->at(100, 100).marked, 1);
}

TEST_F(Canvas, the_paper_band_above_a_table_scrolled_past_its_top_is_no_cell)
{
    start();
    run(3302);
    // With the table 50 pixels down, canvas y 30 is paper; y 60 is table y 10, row 0, and x 20
    // with a pitch of 16 is column 1.
    state.view.viewOffsetY = 50;
    click(QPoint(20, 30));
    EXPECT_EQ(state.grid->at(0, 1).selected, 0);
    click(QPoint(20, 60));
    EXPECT_EQ(state.grid->at(0, 1).selected, 1);
}

TEST_F(Canvas, insert_image_stores_the_path_and_the_colour_it_hides)
{
    start();
    run(3304);
    tableCells({{1, 1}});
    run(1022);
    messages.files.assign({"/pictures/team.png", "/pictures/logo.jpg"});
    clickCell(1, 1);
    const CellRecord& cell = state.grid->at(1, 1);
    // The number after the bar is the background the picture covered; the first click sets the
    // background to NoFillColour, so the second click records that value instead.
    EXPECT_EQ(readText(cell.picture), "/pictures/team.png|16777215");
    EXPECT_EQ(cell.backColour, NoFillColour);
    EXPECT_TRUE(state.modified);
    clickCell(1, 1);
    EXPECT_EQ(readText(cell.picture), "/pictures/logo.jpg|-2");

    ASSERT_EQ(messages.fileRequests.size(), 2u);
    const FileDialogRequest& first = messages.fileRequests[0];
    EXPECT_FALSE(first.save);
    EXPECT_EQ(first.title, catalog(CatalogTable::BrowsePictureTitle));
    ASSERT_EQ(first.filters.size(), 2u);
    EXPECT_EQ(first.filters[0].description, catalog(CatalogTable::CopyConfigMenu, 4));
    EXPECT_EQ(first.filters[0].pattern, "*.jpg;*.png;*.gif;*.bmp");
    EXPECT_EQ(first.filters[1].description, "All Files");
    EXPECT_EQ(first.defaultExtension, "jpg");
    EXPECT_EQ(first.startFolder, "");
    // The second chooser starts where the first one ended.
    EXPECT_EQ(messages.fileRequests[1].startFolder, "/pictures/");
    EXPECT_EQ(messages.fileRequests[1].proposedName, "team.png");

    // A cancelled chooser leaves the cell and forgets the path.
    clickCell(1, 1);
    EXPECT_EQ(readText(cell.picture), "/pictures/logo.jpg|-2");
    clickCell(1, 1);
    EXPECT_EQ(messages.fileRequests[3].proposedName, "");
}

// A picture placed from any cell of a box lands on its master, where it is drawn; an absorbed
// cell never holds one.
TEST_F(Canvas, insert_image_anywhere_in_a_box_places_it_on_the_box)
{
    start();
    run(3304);
    tableCells({{1, 1}, {1, 2}, {1, 3}});
    for (const int c : {1, 2, 3})
        clickCell(1, c);
    run(1010);
    ASSERT_EQ(state.grid->at(1, 3).merge, MergedLeft);
    run(1022);
    messages.files.assign({"/pictures/team.png"});
    // The click is on the absorbed cell at the right end of the box.
    clickCell(1, 3);
    EXPECT_EQ(readText(state.grid->at(1, 1).picture), "/pictures/team.png|16777215");
    EXPECT_EQ(readText(state.grid->at(1, 3).picture), "");
}

// What a file manager drops on the window: a picture goes into the box under it (one undo
// step), a work file opens after the unsaved-changes question, anything else is left alone.
TEST_F(Canvas, dropped_pictures_go_into_their_box_and_dropped_work_files_open)
{
    start();
    run(3304);
    tableCells({{1, 1}, {1, 2}});
    clickCell(1, 1);
    clickCell(1, 2);
    run(1010);
    // Builds one drop of a single local file at a point given in canvas coordinates.
    const auto drop = [this](const std::string& file, QPoint onCanvas) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        // Qt hands a drop only to the widget that accepted the drag's entry.
        const QPoint at = window->canvas->mapTo(window.get(), onCanvas);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // The drop goes to the window, not the canvas, at the same mapped point.
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    };
    drop("/pictures/team.png", pointOf(1, 2));
    EXPECT_EQ(readText(state.grid->at(1, 1).picture), "/pictures/team.png|16777215");
    EXPECT_EQ(readText(state.grid->at(1, 2).picture), "");
    // A single run of 1051 takes the dropped picture off again.
    run(1051);
    EXPECT_EQ(readText(state.grid->at(1, 1).picture), "");
    drop("/pictures/free.png", pointOf(4, 4)); // a free cell
    drop("/notes/list.txt", pointOf(1, 1));
    EXPECT_EQ(readText(state.grid->at(4, 4).picture), "");
    EXPECT_EQ(readText(state.grid->at(1, 1).picture), "");
    EXPECT_TRUE(messages.shown.empty());

    const fs::path other = dir / "other.qvtb";
    {
        TableGrid grid;
        UndoStore undo;
        createTable(grid, undo, *templateForCommand(3302));
        ASSERT_TRUE(saveWorkFile(other.string(), grid, messages));
    }
    ASSERT_TRUE(state.modified);
    // The queued No answers the unsaved-changes question asked before opening.
    messages.answers.assign({MessageAnswer::No}); // discard the changes
    drop(other.string(), pointOf(3, 3));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_EQ(state.openFile, other.string());
    EXPECT_FALSE(state.modified);
    // The other file's cell width shows that its table replaced the open one.
    EXPECT_EQ(state.grid->cellWidth, 16);
}

TEST_F(Canvas, insert_image_on_a_free_cell_asks_for_nothing)
{
    start();
    run(3304);
    run(1022);
    messages.files.assign({"/pictures/team.png"});
    // A free cell takes no picture, so no chooser opens and the background stays white.
    clickCell(2, 2);
    EXPECT_TRUE(messages.fileRequests.empty());
    EXPECT_EQ(readText(state.grid->at(2, 2).picture), "");
    EXPECT_EQ(state.grid->at(2, 2).backColour, White);
}

// The icon tool acts on free cells too; a click on an absorbed cell of a box puts the icon
// on the box's master, the cell that is drawn.
TEST_F(Canvas, insert_icon_acts_on_free_cells_and_on_the_box_of_an_absorbed_cell)
{
    start();
    run(3304);
    tableCells({{0, 0}, {0, 1}});
    clickCell(0, 0);
    clickCell(0, 1);
    run(1010);
    ASSERT_EQ(state.grid->at(0, 1).merge, MergedLeft);
    run(1112);
    messages.files.assign({"/icons/boss.ico", "/icons/free.ico"});
    // The first click is on the absorbed cell and the second on a free one; the queued chooser
    // answers are used in that order.
    clickCell(0, 1);
    clickCell(3, 3);
    EXPECT_EQ(readText(state.grid->at(0, 0).icon), "/icons/boss.ico");
    EXPECT_EQ(readText(state.grid->at(0, 1).icon), "");
    EXPECT_EQ(readText(state.grid->at(3, 3).icon), "/icons/free.ico");
    // An icon leaves the cell's background as it was.
    EXPECT_EQ(state.grid->at(3, 3).backColour, White);
    ASSERT_EQ(messages.fileRequests.size(), 2u);
    const FileDialogRequest& r = messages.fileRequests[0];
    EXPECT_EQ(r.title, catalog(CatalogTable::BrowseIconTitle));
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].description, catalog(CatalogTable::CopyConfigMenu, 9));
    EXPECT_EQ(r.filters[0].pattern, "*.ico");
    EXPECT_EQ(r.defaultExtension, "ico");
    EXPECT_EQ(messages.fileRequests[1].startFolder, "/icons/");
    EXPECT_EQ(messages.fileRequests[1].proposedName, "boss.ico");
}

TEST_F(Canvas, capture_reads_the_pixel_the_canvas_shows_and_opens_the_colour_caught_dialog)
{
    start();
    run(3304);
    tableCells({{2, 1}});
    state.grid->at(2, 1).backColour = Red;
    // The red background shows only after a repaint, which this click on a free cell causes.
    clickCell(8, 8); // repaints
    EXPECT_TRUE(colourCaughtDialogs().empty());

    click(QPoint(500, 500), Qt::RightButton); // inside a white free cell
    EXPECT_EQ(state.capturedColour, White);
    std::vector<QDialog*> shown = colourCaughtDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->findChild<QLabel*>("value")->text(), "&H00FFFFFF");

    // Plain canvas coordinates: after scrolling down by 100 the red cell's middle is 100
    // pixels higher on the canvas.
    state.view.viewOffsetY = -100;
    // Down then Up repaints the canvas at -100, going to -101 and back.
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    // With a pitch of 65, the middle of row 2, column 1 is at (97, 162), which moves up by 100 to
    // (97, 62).
    click(QPoint(65 + 32, 2 * 65 + 32 - 100), Qt::RightButton);
    EXPECT_EQ(state.capturedColour, Red);
    EXPECT_EQ(colourCaughtDialogs().size(), 2u); // each capture opens its own
    for (QDialog* d : colourCaughtDialogs())
        d->close();
}

TEST_F(Canvas, mouse_presses_do_nothing_before_a_table_exists_but_scrolling_does)
{
    start();
    // Each tool has a chooser answer ready, which would show as a file request if the click acted.
    for (const int tool : {1008, 1112}) {
        run(tool);
        messages.files.assign({"/icons/a.ico"});
        click(QPoint(40, 40));
    }
    click(QPoint(40, 40), Qt::RightButton);
    EXPECT_TRUE(messages.fileRequests.empty());
    EXPECT_TRUE(colourCaughtDialogs().empty());
    EXPECT_EQ(state.capturedColour, 0);
    key(Qt::Key_PageDown);
    // PageDown moves the view by 100 from 0 even with no table.
    EXPECT_EQ(state.view.viewOffsetY, -100);
}

// A box answers anywhere inside it: a click on an absorbed cell edits the box's master.
TEST_F(Canvas, edit_text_opens_on_any_cell_of_a_box_but_not_on_cancelled_or_free_cells)
{
    start();
    run(3304);
    tableCells({{0, 0}, {0, 1}, {1, 0}, {2, 2}});
    clickCell(0, 0);
    clickCell(0, 1);
    run(1010); // (0, 1) absorbed
    clickCell(1, 0);
    run(1012); // (1, 0) cancelled
    ASSERT_EQ(state.grid->at(1, 0).cancelled, 1);

    std::vector<std::pair<int, int>> opened;
    bool answer = false;
    // Records each cell the text dialog would open on and returns answer; false stands for a
    // dialog left without accepting.
    installCanvasHandler(*window, {[&](int row, int column) {
                                       opened.emplace_back(row, column);
                                       return answer;
                                   },
                                   [] {}});
    run(1009);
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {3, 3}, {0, 0}})
        clickCell(r, c);
    // (0, 1) opens its master (0, 0), the cancelled and free cells open nothing, and (0, 0) opens
    // itself.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 0}};
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(state.propertiesOpen);

    // Accepted: the cell is repainted and the table counts as changed.
    state.modified = false;
    answer = true;
    refreshes = 0;
    // (2, 2) is a table cell, so the accepted dialog repaints once.
    clickCell(2, 2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(state.modified);
}

TEST_F(Canvas, while_the_text_dialog_is_open_the_menus_and_canvas_work_but_it_opens_once)
{
    start();
    run(3304);
    tableCells({{0, 0}, {0, 1}, {0, 2}});
    int openings = 0;
    // The handler runs while the dialog counts as open; clicks and commands made from inside it
    // must still reach the grid.
    installCanvasHandler(*window, {[&](int, int) {
                                       ++openings;
                                       EXPECT_TRUE(state.propertiesOpen);
                                       clickCell(0, 1); // a second copy does not open
                                       run(1008);       // the menus still work
                                       clickCell(0, 1);
                                       clickCell(0, 2);
                                       run(1010);
                                       return false;
                                   },
                                   [] {}});
    run(1009);
    clickCell(0, 0);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(state.propertiesOpen);
    // The merge run from inside the handler took effect.
    EXPECT_EQ(state.grid->at(0, 2).merge, MergedLeft);
}

TEST_F(Canvas, favourite_colours_open_once_from_the_right_button)
{
    start();
    run(3304);
    int openings = 0;
    // The second handler stands in for the favourite-colours dialog.
    installCanvasHandler(*window, {[](int, int) { return false; },
                                   [&] {
                                       ++openings;
                                       EXPECT_TRUE(state.favouritesOpen);
                                       // A right click while it is open must not open a second
                                       // one.
                                       click(QPoint(30, 30), Qt::RightButton);
                                   }});
    // After 1016 a right click on the canvas opens the favourites handler.
    run(1016);
    click(QPoint(30, 30), Qt::RightButton);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(state.favouritesOpen);
    // Once the first opening has closed, the next right click opens it again.
    click(QPoint(30, 30), Qt::RightButton);
    EXPECT_EQ(openings, 2);
}

} // namespace

// The real text properties dialog, opened by a click with "Edit Text and Colors": what is
// typed and accepted lands in the clicked cell and shows on the canvas; Cancel changes nothing.
TEST_F(Canvas, the_text_dialog_opened_from_a_cell_writes_what_is_accepted_into_that_cell)
{
    start();
    run(3302);
    tableCells({{1, 1}, {1, 2}});
    run(1009);
    state.modified = false; // as after Record file
    // copy() takes a deep copy, so later drawing into the screen buffer cannot change before.
    const QImage before = rasterImage(state.view.screenBuffer).copy();

    const auto answerDialog = [](const QString& text, const char* button) {
        // The dialog keeps clickCell from returning, so the answer is queued beforehand and runs
        // from the dialog's own event loop.
        QTimer::singleShot(0, [text, button] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = top->findChild<QTextEdit*>("textBox");
                // Only a visible window holding a textBox is the open dialog.
                if (!box || !top->isVisible())
                    continue;
                box->setPlainText(text);
                top->findChild<QPushButton*>(button)->click();
            }
        });
    };
    answerDialog("Cancelled", "cancelButton");
    clickCell(1, 2);
    // A 0 first element means the cell holds no text.
    EXPECT_EQ(state.grid->at(1, 2).text[0], 0);
    EXPECT_FALSE(state.modified);

    answerDialog("7", "acceptButton");
    clickCell(1, 2);
    EXPECT_EQ(cellText(state.grid->at(1, 2)), u"7");
    EXPECT_EQ(state.grid->at(1, 1).text[0], 0) << "only the clicked cell takes the text";
    EXPECT_FALSE(state.propertiesOpen);
    EXPECT_TRUE(state.modified);
    EXPECT_NE(before, rasterImage(state.view.screenBuffer)) << "the canvas shows the text";
}

// A character set steers the cell fonts: choosing one reaches the painter and repaints at
// once, so the table bitmap the scroll steps show is never older than the choice.
TEST_F(Canvas, a_character_set_choice_reaches_the_painter_and_repaints_the_table)
{
    start();
    run(3302);
    const int before = refreshes;
    run(1095); // Greek
    // The choice is stored both in the painter and in the settings.
    EXPECT_EQ(state.painter.charsetCode, 161);
    EXPECT_EQ(state.settings.charsetCode, 161);
    // At least one refresh follows the choice.
    EXPECT_GT(refreshes, before);
}
