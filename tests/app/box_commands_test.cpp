#include "app/box_commands.h"
#include "app/canvas_handler.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "document/chart_connector_nets.h"
#include "i18n/box_texts.h"
#include "tests/support/recording_messages.h"
#include "tests/support/table_soundness.h"
#include "tests/support/test_config_folder.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rect {
    int top, left, bottom, right;
};

// The editor as the program starts it, shown, driven through its canvas and keys with real
// mouse and key events; every message box is answered by the test.
class Boxes : public ::testing::Test {
  protected:
    fs::path dir;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        dir = freshTestConfigFolder("cv-boxes-");
        state.settings = readSettings(settingsPath());
        state.settings.language = English;
        setCurrentLanguage(English);
        window = std::make_unique<MainWindow>(state, messages);
        initialiseMainWindow(*window, {});
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        run(3302); // Horizontal, 16 pixels
    }

    void TearDown() override
    {
        window.reset();
        setCurrentLanguage(Spanish);
        fs::remove_all(dir);
    }

    void run(int id) { runCommand(*window, id); }
    // New, the changes of the last case discarded.
    void newTable()
    {
        messages.answers = {MessageAnswer::No};
        run(3302);
        messages.answers.clear();
        messages.shown.clear();
    }
    // A shortcut as typed on the canvas; the menu item runs once the event loop turns.
    void shortcut(Qt::Key key)
    {
        QTest::keyClick(window->canvas, key, Qt::ControlModifier);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QPoint pointOf(int row, int column) const
    {
        const int pitchX = state.grid->cellWidth + state.grid->separation;
        const int pitchY = state.grid->cellHeight + state.grid->separation;
        return {column * pitchX + pitchX / 2, row * pitchY + pitchY / 2 + state.view.viewOffsetY};
    }
    void clickCell(int row, int column, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(window->canvas, Qt::LeftButton, keys, pointOf(row, column));
    }
    void drag(Rect r)
    {
        QTest::mousePress(window->canvas, Qt::LeftButton, Qt::NoModifier, pointOf(r.top, r.left));
        QTest::mouseMove(window->canvas, pointOf((r.top + r.bottom) / 2, r.right));
        QTest::mouseMove(window->canvas, pointOf(r.bottom, r.right));
        QTest::mouseRelease(window->canvas, Qt::LeftButton, Qt::NoModifier,
                            pointOf(r.bottom, r.right));
    }
    // Free cells made table cells by clicks and Create table, as a user does.
    void tableCells(Rect r)
    {
        for (int i = r.top; i <= r.bottom; ++i)
            for (int j = r.left; j <= r.right; ++j)
                clickCell(i, j);
        run(3300);
    }
    // A box made by hand: the cells clicked, Create table, each row marked and merged across,
    // then the row masters marked and merged down.
    void boxByHand(Rect r, bool freeCells = true)
    {
        if (freeCells)
            tableCells(r);
        if (r.right > r.left)
            for (int i = r.top; i <= r.bottom; ++i) {
                for (int j = r.left; j <= r.right; ++j)
                    clickCell(i, j);
                run(1010);
            }
        if (r.bottom > r.top) {
            for (int i = r.top; i <= r.bottom; ++i)
                clickCell(i, r.left);
            run(1011);
        }
    }
    void box(Rect r)
    {
        drag(r);
        shortcut(Qt::Key_M);
        ASSERT_EQ(state.grid->at(r.top, r.left).inTable, 1);
    }

    std::vector<CellRecord> cells() const
    {
        std::vector<CellRecord> all;
        for (int i = 0; i < state.grid->rows; ++i)
            for (int j = 0; j < state.grid->columns; ++j)
                all.push_back(state.grid->at(i, j));
        return all;
    }
};

TEST_F(Boxes, drag_then_make_box_gives_the_records_of_the_box_made_by_hand)
{
    struct Case {
        const char* name;
        Rect rect;
        bool tableCellsFirst;
    };
    const Case cases[] = {
        {"ten by three", {2, 3, 4, 12}, false},
        {"one row", {6, 2, 6, 7}, false},
        {"one column", {8, 20, 13, 20}, false},
        {"one cell", {15, 30, 15, 30}, false},
        {"dragged from the bottom right", {20, 40, 23, 44}, false},
        {"table cells not yet merged", {30, 10, 33, 15}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newTable();
        if (c.tableCellsFirst)
            tableCells(c.rect);
        boxByHand(c.rect, !c.tableCellsFirst);
        const std::vector<CellRecord> byHand = cells();
        ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;

        newTable();
        if (c.tableCellsFirst)
            tableCells(c.rect);
        const int snapshots = state.undo.position;
        if (c.name == std::string("dragged from the bottom right")) {
            const Rect r = c.rect;
            QTest::mousePress(window->canvas, Qt::LeftButton, Qt::NoModifier,
                              pointOf(r.bottom, r.right));
            QTest::mouseMove(window->canvas, pointOf(r.top, r.left));
            QTest::mouseRelease(window->canvas, Qt::LeftButton, Qt::NoModifier,
                                pointOf(r.top, r.left));
        } else {
            drag(c.rect);
        }
        shortcut(Qt::Key_M);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(state.undo.position, snapshots + 1);
        EXPECT_TRUE(state.modified);
        const std::vector<CellRecord> made = cells();
        ASSERT_EQ(made.size(), byHand.size());
        for (std::size_t k = 0; k < made.size(); ++k)
            ASSERT_TRUE(made[k] == byHand[k])
                << "cell " << k / state.grid->columns << "," << k % state.grid->columns;
        EXPECT_EQ(tableSoundnessFault(*state.grid, state.editing), "");

        run(1051); // one undo step takes the whole box back
        if (!c.tableCellsFirst) {
            EXPECT_EQ(state.grid->at(c.rect.top, c.rect.left).inTable, 0);
        }
        EXPECT_EQ(state.grid->at(c.rect.bottom, c.rect.right).merge, NotMerged);
    }
}

TEST_F(Boxes, a_plain_click_without_moving_stays_a_click)
{
    QTest::mousePress(window->canvas, Qt::LeftButton, Qt::NoModifier, pointOf(3, 3));
    QTest::mouseMove(window->canvas, pointOf(3, 3) + QPoint(3, 3)); // within the cell
    QTest::mouseRelease(window->canvas, Qt::LeftButton, Qt::NoModifier,
                        pointOf(3, 3) + QPoint(3, 3));
    EXPECT_EQ(state.grid->at(3, 3).selected, 1);
    clickCell(3, 3);
    EXPECT_EQ(state.grid->at(3, 3).selected, 0);
}

TEST_F(Boxes, a_rectangle_that_cannot_be_one_box_is_refused_and_nothing_changes)
{
    box({10, 10, 12, 13});
    // A line between (20, 5) and (20, 9), one pixel above row 20.
    clickCell(20, 5);
    clickCell(20, 9);
    run(3301);
    tableCells({25, 30, 25, 30});
    clickCell(25, 30);
    run(1012); // cancelled

    struct Case {
        const char* name;
        Rect rect;
        BoxText message;
    };
    const Case cases[] = {
        {"cuts through a box", {11, 8, 14, 11}, BoxText::CrossesBox},
        {"holds a box among single cells", {9, 9, 13, 14}, BoxText::DifferentSizes},
        {"a connector runs through it", {19, 6, 21, 8}, BoxText::CrossesLine},
        {"holds the cell carrying a line", {20, 5, 21, 6}, BoxText::CrossesLine},
        {"holds a cancelled cell", {24, 29, 26, 31}, BoxText::CancelledCell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.rect);
        const std::vector<CellRecord> before = cells();
        const int snapshots = state.undo.position;
        state.modified = false;
        messages.shown.clear();
        shortcut(Qt::Key_M);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, std::string(boxText(c.message, English)));
        EXPECT_TRUE(cells() == before);
        EXPECT_EQ(state.undo.position, snapshots);
        EXPECT_FALSE(state.modified);
    }

    // Along its border a line is how connectors meet a box: the rectangle above the line.
    messages.shown.clear();
    box({18, 5, 19, 9});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state.grid->at(18, 6).merge, MergedLeft);
}

// Whether a drawn connector joins the pixel just under the middle of the upper box's bottom
// edge to the pixel just above the middle of the lower box's top edge (or the facing sides).
bool joined(const TableGrid& grid, QPoint from, QPoint to)
{
    const ChartConnectorNets nets = chartConnectorNets(grid);
    for (int net = 0; net < nets.count; ++net) {
        bool a = false, b = false;
        for (std::size_t k = 0; k < nets.lines.size(); ++k) {
            const ChartConnector& l = nets.lines[k];
            if (nets.net[k] != net)
                continue;
            a = a || (from.x() >= l.x1 && from.x() < l.x2 && from.y() >= l.y1 && from.y() < l.y2);
            b = b || (to.x() >= l.x1 && to.x() < l.x2 && to.y() >= l.y1 && to.y() < l.y2);
        }
        if (a && b)
            return true;
    }
    return false;
}

// The drawn pixel column of the gap left of a column, and the pixel row of the gap above a
// row (16-pixel cells, separation 1); a box's edges are drawn one pixel inside the gaps.
int gapX(int column)
{
    return TableOrigin + column * 16 + column + TableOrigin - 1;
}
int gapY(int row)
{
    return TableOrigin + row * 16 + row + TableOrigin - 1;
}

TEST_F(Boxes, connect_boxes_joins_stacked_and_side_by_side_boxes_with_lines_as_create_line_writes)
{
    box({2, 4, 3, 7});   // upper: middle of the bottom edge at the gap left of column 6
    box({7, 10, 8, 13}); // lower: middle of the top edge at the gap left of column 12
    box({2, 20, 3, 23}); // beside the upper one, middles of the sides in row 3's top gap
    const int snapshots = state.undo.position;

    clickCell(2, 4);
    clickCell(8, 11, Qt::ControlModifier); // anywhere in the box
    EXPECT_EQ(state.grid->at(2, 4).marked, 1);
    EXPECT_EQ(state.grid->at(7, 10).marked, 1);
    shortcut(Qt::Key_L);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(state.undo.position, snapshots + 1);
    EXPECT_EQ(state.grid->at(7, 10).marked, 0);

    // Down from the row under the box to the bar just above the lower box, across, down.
    const TableGrid& g = *state.grid;
    const CellRecord& trunk = g.at(4, 6);
    EXPECT_EQ(trunk.vertLineOn, 1);
    EXPECT_EQ(trunk.vertLineX1, trunk.left - 1);
    EXPECT_EQ(trunk.vertLineY1, trunk.top);
    EXPECT_EQ(trunk.vertLineY2, trunk.top + 2 * 17);
    const CellRecord& bar = g.at(6, 6);
    EXPECT_EQ(bar.horzLineOn, 1);
    EXPECT_EQ(bar.horzLineY1, bar.top - 1);
    EXPECT_EQ(bar.horzLineX2, bar.left + 6 * 17);
    EXPECT_EQ(g.at(6, 12).vertLineOn, 1);
    EXPECT_EQ(g.at(6, 12).vertLineY2, g.at(6, 12).top + 17);
    EXPECT_TRUE(joined(g, {gapX(6), gapY(4) + 1}, {gapX(12), gapY(7)}));

    // The same line down as Create line draws it between (4, 6) and (5, 6).
    const CellRecord connected = g.at(4, 6);
    run(1051);
    clickCell(4, 6);
    clickCell(5, 6);
    run(3301);
    EXPECT_TRUE(state.grid->at(4, 6) == connected);
    run(1051);

    clickCell(2, 4);
    clickCell(3, 21, Qt::ControlModifier);
    shortcut(Qt::Key_L);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(g.at(3, 8).horzLineOn, 1);
    EXPECT_EQ(g.at(3, 8).horzLineX2, g.at(3, 8).left + 12 * 17);
    EXPECT_TRUE(joined(g, {gapX(8) + 1, gapY(3)}, {gapX(20), gapY(3)}));
    EXPECT_EQ(tableSoundnessFault(g, state.editing), "");
}

TEST_F(Boxes, a_manager_joined_to_several_boxes_shares_one_trunk_and_bar)
{
    box({2, 10, 3, 13});  // manager, anchor 12
    box({7, 2, 8, 5});    // anchor 4
    box({7, 16, 8, 19});  // anchor 18
    box({9, 24, 10, 27}); // lower than the others, anchor 26
    clickCell(2, 10);
    for (const auto& [r, c] : {std::pair{7, 2}, {7, 16}, {9, 24}})
        clickCell(r, c, Qt::ControlModifier);
    shortcut(Qt::Key_L);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    const TableGrid& g = *state.grid;
    EXPECT_EQ(g.at(4, 12).vertLineY2, g.at(4, 12).top + 2 * 17); // one trunk
    EXPECT_EQ(g.at(6, 4).horzLineX2, g.at(6, 4).left + 22 * 17); // one bar, 4 to 26
    EXPECT_EQ(g.at(6, 26).vertLineY2, g.at(6, 26).top + 3 * 17); // the long drop
    EXPECT_EQ(chartConnectorNets(g).count, 1);
    for (const QPoint to :
         {QPoint{gapX(4), gapY(7)}, QPoint{gapX(18), gapY(7)}, QPoint{gapX(26), gapY(9)}})
        EXPECT_TRUE(joined(g, {gapX(12), gapY(4) + 1}, to));
    EXPECT_EQ(state.undo.position, 4 + 1); // three boxes before, one step for all lines
}

TEST_F(Boxes, a_connection_blocked_by_another_box_or_without_room_is_refused)
{
    box({2, 4, 3, 7});
    box({9, 4, 10, 7});
    box({5, 2, 7, 9});   // across every row between the two
    box({4, 12, 5, 15}); // right under the first box's row band, touching nothing
    box({2, 16, 3, 19}); // beside the first with no free column to the box at 12..15

    struct Case {
        const char* name;
        std::pair<int, int> first, second;
        BoxText message;
    };
    const Case cases[] = {
        {"a box in the way", {2, 4}, {9, 4}, BoxText::Blocked},
        {"touching", {4, 12}, {2, 16}, BoxText::NoRoom},
        {"one box", {2, 4}, {2, 4}, BoxText::TooFewBoxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickCell(c.first.first, c.first.second);
        if (c.second != c.first)
            clickCell(c.second.first, c.second.second, Qt::ControlModifier);
        const std::vector<CellRecord> before = cells();
        const int snapshots = state.undo.position;
        state.modified = false;
        messages.shown.clear();
        shortcut(Qt::Key_L);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, std::string(boxText(c.message, English)));
        EXPECT_TRUE(cells() == before);
        EXPECT_EQ(state.undo.position, snapshots);
        EXPECT_FALSE(state.modified);
    }
}

TEST_F(Boxes, a_plain_click_after_ctrl_clicks_starts_a_new_choice)
{
    box({2, 2, 3, 5});
    box({2, 8, 3, 11});
    box({8, 2, 9, 5});
    clickCell(2, 2);
    clickCell(2, 8, Qt::ControlModifier);
    EXPECT_EQ(state.grid->at(2, 2).marked, 1);
    EXPECT_EQ(state.grid->at(2, 8).marked, 1);
    clickCell(8, 2);
    EXPECT_EQ(state.grid->at(2, 2).marked, 0);
    EXPECT_EQ(state.grid->at(2, 8).marked, 0);
    EXPECT_EQ(state.grid->at(8, 2).marked, 1);
    clickCell(2, 8, Qt::ControlModifier);
    clickCell(2, 8, Qt::ControlModifier); // taken out again
    EXPECT_EQ(state.grid->at(2, 8).marked, 0);
    EXPECT_EQ(tableSoundnessFault(*state.grid, state.editing), "");
}

TEST_F(Boxes, both_commands_are_greyed_until_a_table_is_open)
{
    EditorState fresh;
    RecordingMessages quiet;
    MainWindow w(fresh, quiet);
    initialiseMainWindow(w, {});
    EXPECT_EQ(itemState(w.menuItems, MakeBoxItem), ItemGreyed);
    EXPECT_EQ(itemState(w.menuItems, ConnectBoxesItem), ItemGreyed);
    EXPECT_EQ(itemState(window->menuItems, MakeBoxItem), ItemEnabled);
    EXPECT_EQ(itemState(window->menuItems, ConnectBoxesItem), ItemEnabled);
}

} // namespace
