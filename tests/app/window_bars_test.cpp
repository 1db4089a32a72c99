#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/tool_bar.h"
#include "document/box_master.h"
#include "document/cell_record.h"
#include "document/undo_store.h"
#include "i18n/message_catalog.h"
#include "tests/support/recording_messages.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Place = std::pair<int, int>;

// The editor as the program starts it, in English, driven through its tool bar, menus and
// canvas with real events.
bool sameCells(const TableGrid& a, const TableGrid& b)
{
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            if (!(a.at(r, c) == b.at(r, c)))
                return false;
    return true;
}

class Bars : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-bars-");
        std::ofstream(dir / "Cuadrivista.ini") << "[General]\r\nIdioma=5\r\n";
    }

    void TearDown() override
    {
        window.reset();
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void start()
    {
        state.settings = readSettings(settingsPath());
        setCurrentLanguage(state.settings.language);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The menus' shortcuts answer in the active window only.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void run(int id) { runCommand(*window, id); }

    QPoint pointOf(int row, int column) const
    {
        const int pitchX = state.grid->cellWidth + state.grid->separation;
        const int pitchY = state.grid->cellHeight + state.grid->separation;
        return {column * pitchX + pitchX / 2, row * pitchY + pitchY / 2 + state.view.viewOffsetY};
    }

    // A new 16-pixel table with table cells at the places given, through the canvas and
    // Create table; a run of them along one row is then merged into one box.
    void tableCells(const std::vector<Place>& cells, const std::vector<Place>& merged = {})
    {
        run(3302);
        run(1008);
        for (const auto& [r, c] : cells)
            QTest::mouseClick(window->canvas, Qt::LeftButton, {}, pointOf(r, c));
        run(3300);
        for (const auto& [r, c] : merged)
            QTest::mouseClick(window->canvas, Qt::LeftButton, {}, pointOf(r, c));
        if (!merged.empty())
            run(1010);
        ASSERT_TRUE(messages.shown.empty());
    }

    QAction* button(int id) const { return toolBarAction(*window, id); }
    void clickButton(int id)
    {
        QTest::mouseClick(window->toolBar->widgetForAction(button(id)), Qt::LeftButton);
        QApplication::processEvents();
    }
    void tab(Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->canvas, Qt::Key_Tab, modifiers);
    }
};

TEST_F(Bars, tool_buttons_and_mouse_menu_checks_follow_each_other_both_ways)
{
    start();
    const int left[] = {1008, 1009, 1022, 1112};
    const int right[] = {1015, 1016};
    struct Group {
        const int* ids;
        int count;
        int EditorState::*tool;
    };
    for (const Group& g :
         {Group{left, 4, &EditorState::leftTool}, Group{right, 2, &EditorState::rightTool}}) {
        for (int chosen = 0; chosen < g.count; ++chosen) {
            for (const bool fromToolBar : {true, false}) {
                SCOPED_TRACE(testing::Message() << g.ids[chosen] << " " << fromToolBar);
                // Start from another tool of the group, so that every choice changes something.
                run(g.ids[(chosen + 1) % g.count]);
                if (fromToolBar) {
                    clickButton(g.ids[chosen]);
                } else {
                    window->menuItems.at(g.ids[chosen])->trigger();
                    QApplication::processEvents();
                }
                EXPECT_EQ(state.*g.tool, chosen + 1);
                for (int k = 0; k < g.count; ++k) {
                    EXPECT_EQ(itemState(window->menuItems, g.ids[k]),
                              k == chosen ? ItemChecked : ItemEnabled);
                    EXPECT_EQ(button(g.ids[k])->isChecked(), k == chosen);
                }
            }
        }
    }
    // A second click on the checked button keeps its tool.
    clickButton(1009);
    clickButton(1009);
    EXPECT_EQ(state.leftTool, 2);
    EXPECT_TRUE(button(1009)->isChecked());
}

TEST_F(Bars, command_buttons_run_their_commands_and_show_their_items_greying)
{
    start();
    for (const int id : {1051, 1053, 1023})
        EXPECT_FALSE(button(id)->isEnabled()) << id;
    tableCells({{1, 1}});
    // The snapshot of Create table enables Undo through the menu item alone.
    EXPECT_TRUE(button(1051)->isEnabled());
    EXPECT_TRUE(button(1023)->isEnabled());
    clickButton(1051);
    EXPECT_EQ(state.grid->at(1, 1).inTable, 0);
    EXPECT_TRUE(button(1052)->isEnabled());
    // A language change rebuilds the menus: the buttons follow the new items and texts.
    run(2009);
    EXPECT_TRUE(button(1052)->isEnabled());
    EXPECT_EQ(button(1051)->toolTip().toStdString().rfind("Rückgängig", 0), 0u);
    clickButton(1052);
    EXPECT_EQ(state.grid->at(1, 1).inTable, 1);
}

TEST_F(Bars, status_bar_tells_the_tool_and_the_cell_under_the_pointer)
{
    start();
    EXPECT_EQ(window->toolHint->text().toStdString(),
              "Click: selects a free cell or marks a table cell.  Right click: takes the colour "
              "under the pointer.");
    run(1022);
    run(1016);
    EXPECT_EQ(window->toolHint->text().toStdString(),
              "Click: puts a picture in the box.  Right click: opens my favourite colours.");

    tableCells({{1, 1}, {4, 6}, {4, 7}}, {{4, 6}, {4, 7}});
    const struct {
        Place at;
        std::string text;
    } cases[] = {
        {{0, 0}, "Row 1, column 1: free cell"},
        {{1, 1}, "Row 2, column 2: table cell"},
        {{4, 7}, "Row 5, column 8: box of 2 x 1 cells"},
        {{4, 6}, "Row 5, column 7: box of 2 x 1 cells"},
    };
    for (const auto& c : cases) {
        QTest::mouseMove(window->canvas, pointOf(c.at.first, c.at.second));
        EXPECT_EQ(window->pointerCell->text().toStdString(), c.text);
    }
    // A box too small for its text says so, from any of its cells; one that holds it does not.
    const auto [masterRow, masterColumn] = boxMaster(*state.grid, 4, 6);
    CellRecord& master = state.grid->at(masterRow, masterColumn);
    assignText(master.fontName, "DejaVu Sans");
    master.fontSize = 10;
    assignCellText(master, u"A name far too long for two small cells, and then "
                           u"a title of many words under it");
    assignCellText(state.grid->at(1, 1), u"a");
    for (const Place& at : {Place{4, 7}, Place{4, 6}}) {
        QTest::mouseMove(window->canvas, pointOf(at.first, at.second));
        EXPECT_EQ(window->pointerCell->text().toStdString(),
                  "Row 5, column " + std::to_string(at.second + 1) +
                      ": box of 2 x 1 cells; the text does not fit and is cut off");
    }
    QTest::mouseMove(window->canvas, pointOf(1, 1));
    EXPECT_EQ(window->pointerCell->text().toStdString(), "Row 2, column 2: table cell");
    // Beyond the columns in use (the hook, as the offscreen screen is smaller than the window).
    const int columns = state.grid->columns;
    const QPoint beyond = pointOf(0, columns);
    window->canvas->onMouseMove(beyond.x(), beyond.y());
    EXPECT_EQ(window->pointerCell->text().toStdString(),
              "Row 1, column " + std::to_string(columns + 1) + ": outside the table");
    window->canvas->onLeave();
    EXPECT_TRUE(window->pointerCell->text().isEmpty());
    // A message shown for a while covers the hint, never the cell.
    window->statusBar()->showMessage("typing");
    EXPECT_TRUE(window->pointerCell->isVisible());
}

TEST_F(Bars, tab_walks_the_boxes_in_reading_order_and_keeps_the_focus_on_the_canvas)
{
    start();
    // A 16-pixel upright page is taller than the canvas: its last row needs scrolling.
    run(3305);
    run(1008);
    const int lastRow = state.grid->rows - 1;
    for (const Place& p : std::vector<Place>{{3, 5}, {1, 8}, {lastRow, 2}})
        state.grid->at(p.first, p.second).inTable = 1;
    assignCellText(state.grid->at(1, 8), u"Ann");
    window->canvas->setFocus();

    const std::vector<std::optional<Place>> expected = {Place{1, 8}, Place{3, 5}, Place{lastRow, 2},
                                                        Place{1, 8}};
    for (const auto& e : expected) {
        tab();
        EXPECT_EQ(state.focusedBox, e);
        EXPECT_EQ(QApplication::focusWidget(), window->canvas);
        // The box is in sight, its frame whole on the canvas.
        const QRect frame = window->canvas->focusFrame().value();
        EXPECT_TRUE(window->canvas->rect().contains(frame)) << frame.y();
    }
    EXPECT_EQ(window->canvas->accessibleName().toStdString(), "Ann");
    EXPECT_EQ(window->canvas->accessibleDescription().toStdString(), "Row 2, column 9");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window->canvas);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "Ann");

    tab(Qt::ShiftModifier);
    EXPECT_EQ(state.focusedBox, (Place{lastRow, 2}));
    EXPECT_LT(state.view.viewOffsetY, 0);
    EXPECT_EQ(window->canvas->accessibleName().toStdString(), "Empty box");

    // A click drops the cursor, and the canvas goes back to its own name.
    QTest::mouseClick(window->canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state.focusedBox, std::nullopt);
    EXPECT_EQ(window->canvas->focusFrame(), std::nullopt);
    EXPECT_EQ(window->canvas->accessibleName().toStdString(), "Table");
}

TEST_F(Bars, delete_clears_the_focused_box_as_clear_cell_does_in_one_undo_step)
{
    start();
    tableCells({{2, 3}, {2, 4}, {5, 1}}, {{2, 3}, {2, 4}});
    CellRecord& box = state.grid->at(2, 3);
    assignCellText(box, u"Sales");
    box.backColour = 0x00FF00;
    const TableGrid filled = *state.grid;

    window->canvas->setFocus();
    tab();
    ASSERT_EQ(state.focusedBox, (Place{2, 3}));
    const int levelBefore = state.undo.lastWritten;
    QTest::keyClick(window->canvas, Qt::Key_Delete);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(cellText(state.grid->at(2, 3)).empty());
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(state.focusedBox, (Place{2, 3}));
    const TableGrid clearedByDelete = *state.grid;
    // One step: one Undo brings the box back whole.
    EXPECT_NE(state.undo.lastWritten, levelBefore);
    run(1051);
    EXPECT_TRUE(sameCells(*state.grid, filled));

    // The menu's Clear cell on the box marked by a click gives the same table.
    QTest::mouseClick(window->canvas, Qt::LeftButton, {}, pointOf(2, 3));
    run(1025);
    EXPECT_TRUE(sameCells(*state.grid, clearedByDelete));

    // With cells marked, Delete stays the menu's Clear cell for them.
    assignCellText(state.grid->at(2, 3), u"Sales");
    assignCellText(state.grid->at(5, 1), u"Marked");
    QTest::mouseClick(window->canvas, Qt::LeftButton, {}, pointOf(5, 1));
    ASSERT_EQ(state.grid->at(5, 1).marked, 1);
    tab();
    ASSERT_EQ(state.focusedBox, (Place{2, 3}));
    QTest::keyClick(window->canvas, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(cellText(state.grid->at(5, 1)).empty());
    EXPECT_EQ(cellText(state.grid->at(2, 3)), u"Sales");
}

TEST_F(Bars, the_bars_add_to_the_window_and_leave_the_canvas_pixels_alone)
{
    start();
    tableCells({{1, 1}, {3, 4}});
    ASSERT_TRUE(window->toolBar->isVisible());
    ASSERT_TRUE(window->statusBar()->isVisible());
    // The window at its own size: the client area with the bars.
    window->resize(window->sizeHint());
    QApplication::processEvents();
    const QSize withBars = window->size();
    const QPoint canvasAt = window->canvas->mapTo(window->centralWidget(), QPoint(0, 0));
    const QImage shown = window->canvas->grab().toImage();

    window->toolBar->hide();
    window->statusBar()->hide();
    window->resize(window->sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(window->size().width(), withBars.width());
    EXPECT_EQ(window->size().height(), withBars.height() - window->toolBar->sizeHint().height() -
                                           window->statusBar()->sizeHint().height());
    EXPECT_EQ(window->centralWidget()->size(), QSize(1155, 990));
    EXPECT_EQ(window->canvas->mapTo(window->centralWidget(), QPoint(0, 0)), canvasAt);
    EXPECT_EQ(window->canvas->grab().toImage(), shown);
}

} // namespace
