/*
 * Drives runCellCommand on an open table and checks its outcomes: refusal messages, the modified
 * flag, copy settings, the closed-table case, and a long random walk that must keep the table
 * sound. Every test feeds commands through click, which both toggles a cell's selection and marks
 * it in the editing state. Cases inside one test share the fixture, so each case starts from the
 * marks and cells the earlier cases left.
 */
#include "app/cell_commands.h"
#include "app/editor_state.h"
#include "app/menu_bar.h"
#include "document/cell_marking.h"
#include "document/cell_spans.h"
#include "document/chart_commands.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"
#include "tests/support/recording_messages.h"
#include "tests/support/table_soundness.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Click = std::pair<int, int>;

// A Horizontal 64 pixels table (12 x 17) whose rows 1..9 and columns 1..14 were made table
// cells through the Create table command, as a user would.
class CellCommands : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // English makes the refusal texts below comparable word for word.
        setCurrentLanguage(English);
        createTable(*state.grid, state.undo, *templateForCommand(3304));
        state.tableOpen = true;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 14; ++c)
                toggleSelection(*state.grid, r, c);
        // Rows 1..9 and columns 1..14 were toggled just before, so this command turns that whole
        // block into table cells. Clearing modified afterwards means each test sees only its own
        // changes.
        runCellCommand(state, messages, 3300);
        state.modified = false;
    }
    void TearDown() override { setCurrentLanguage(Spanish); }
    // Each click both toggles the selection and marks the cell, so a command sees both the
    // selection and the order of the clicks.
    void click(const std::vector<Click>& clicks)
    {
        for (const auto& [r, c] : clicks) {
            toggleSelection(*state.grid, r, c);
            markCell(state.editing, *state.grid, r, c);
        }
    }
    EditorState state;
    RecordingMessages messages;
};

TEST_F(CellCommands, refusals_show_their_two_rows_under_the_programmer_caption)
{
    struct Case {
        int command;
        std::vector<Click> clicks;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1010,
         {{2, 3}, {3, 3}},
         "Feeling it so much I can not join Horizontal cells ...\r\nIt has not been chosen "
         "correction ..."},
        {1011,
         {{2, 3}, {2, 4}},
         "Feeling it so much I can not join Vertical cells ...\r\nIt has not been chosen "
         "correction ..."},
        {1012, {}, "To override cell : \r\nSelect cell ..."},
        {1020, {{2, 3}, {2, 4}}, "To copy cell : \r\nSelect cell ..."},
        {1021, {{2, 3}}, "To paste cell : \r\nSelect cell ..."},
        {1025, {}, "To clear cell : \r\nSelect cell ..."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        messages.shown.clear();
        click(k.clicks);
        // A refusal still returns true, and it must leave modified false.
        EXPECT_TRUE(runCellCommand(state, messages, k.command));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, k.text);
        EXPECT_EQ(messages.shown[0].caption, "Programmer");
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_FALSE(state.modified);
    }
}

TEST_F(CellCommands, commands_that_change_cells_mark_the_table_modified)
{
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        std::vector<int> commands;
        bool modified;
    };
    const std::vector<Case> cases = {
        {"merge_across", {{2, 3}, {2, 4}}, {1010}, true},
        {"merge_down", {{4, 3}, {5, 3}}, {1011}, true},
        {"cancel", {{6, 6}}, {1012}, true},
        {"copy", {{7, 7}}, {1020}, false},
        {"paste", {{7, 8}}, {1021}, true},
        {"clear", {{7, 9}}, {1025}, true},
        {"select_all", {}, {1050}, false},
        {"undo", {}, {1051}, true},
        {"create_table_of_nothing", {}, {3300}, false},
        {"create_table", {{11, 0}}, {3300}, true},
        {"line_of_nothing", {{10, 0}}, {3301}, false},
        {"line", {{10, 0}, {10, 5}}, {3301}, true},
        {"refused_merge", {{2, 8}, {3, 8}}, {1010}, false},
    };
    // modified is reset for each case but the grid is not, so, for example, the paste case runs
    // after the earlier copy.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        state.modified = false;
        click(k.clicks);
        for (const int command : k.commands)
            EXPECT_TRUE(runCellCommand(state, messages, command));
        EXPECT_EQ(state.modified, k.modified);
        if (std::string(k.name) == "select_all")
            runCellCommand(state, messages, 1050);
    }
}

TEST_F(CellCommands, the_copy_configurator_needs_no_repaint_and_reaches_the_settings)
{
    // With no table open, these commands still change the copy switches. They return false, and
    // the editing copy and the saved settings end equal.
    state.tableOpen = false;
    EXPECT_FALSE(runCellCommand(state, messages, 1081));
    EXPECT_EQ(state.editing.copyConfig[CopyText], 0);
    EXPECT_EQ(state.settings.copySwitches[CopyText], 0);
    EXPECT_FALSE(runCellCommand(state, messages, 1071));
    EXPECT_FALSE(runCellCommand(state, messages, 1084));
    EXPECT_EQ(state.settings.copySwitches[CopyNumericText], 1);
    EXPECT_EQ(state.settings.copySwitches[CopyNumberFormat], 0);
    EXPECT_EQ(state.settings.copySwitches[CopyIcon], 1);
    EXPECT_EQ(state.settings.copySwitches, state.editing.copyConfig);
    EXPECT_FALSE(state.modified);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CellCommands, without_an_open_table_cell_commands_do_nothing)
{
    click({{2, 3}});
    state.tableOpen = false;
    const GridCells before = state.grid->cells;
    // Every command returns false, no cell changes and no message is shown. An unknown command
    // number returns false as well.
    for (const int command : {1010, 1011, 1012, 1020, 1021, 1025, 1050, 1051, 3300, 3301})
        EXPECT_FALSE(runCellCommand(state, messages, command));
    EXPECT_EQ(state.grid->cells, before);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(runCellCommand(state, messages, 4242));
}

TEST_F(CellCommands, random_clicks_and_commands_keep_the_table_sound)
{
    // Masters of equal spans side by side, which the walk may merge into blocks.
    for (const auto& [run, command] :
         std::vector<std::pair<std::vector<Click>, int>>{{{{2, 3}, {2, 4}, {2, 5}}, 1010},
                                                         {{{3, 3}, {3, 4}, {3, 5}}, 1010},
                                                         {{{5, 8}, {6, 8}}, 1011},
                                                         {{{5, 9}, {6, 9}}, 1011}}) {
        click(run);
        runCellCommand(state, messages, command);
    }
    // The seeding merges must all succeed, or the walk would start without the side-by-side
    // masters it relies on.
    ASSERT_TRUE(messages.shown.empty());
    // The fixed seed makes every run take the same 6000 steps, so a failing step number can be
    // reproduced.
    std::mt19937 random(4);
    const std::vector<int> commands = {1010, 1010, 1010, 1011, 1011,     1011, 1012, 1020,
                                       1021, 1025, 1050, 1051, RedoItem, 1070, 1071, 1072,
                                       1081, 1084, 1085, 1110, 3300,     3301, 3301, 4000};
    const TableGrid& grid = *state.grid;
    constexpr int Steps = 6000;
    Click last{1, 1};
    bool acrossRun = true;
    int merges = 0;
    int stepsWithBlocks = 0;
    CellSpans spans;
    std::vector<Click> masters;
    for (int step = 0; step < Steps; ++step) {
        // kind is 0..9: 0-3 extend the current line, 4 jumps to a master (or picks a random cell
        // when there is none), 5-6 pick a random cell, and 7-9 run a command.
        const int kind = static_cast<int>(random() % 10);
        if (kind < 7) {
            Click next;
            if (kind < 4) { // continue a line from the last click, as a user marking would
                next = acrossRun ? Click{last.first, last.second + 1}
                                 : Click{last.first + 1, last.second};
            } else if (kind == 4 && !masters.empty()) {
                // Start at a master, so that masters of equal spans meet and merge.
                next = masters[random() % masters.size()];
                acrossRun = random() % 2 == 0;
            } else {
                // The ranges reach two beyond each edge. With rows = 12, for example, the row is
                // -2..13, so clicks outside the grid are tried too.
                next = {static_cast<int>(random() % (grid.rows + 4)) - 2,
                        static_cast<int>(random() % (grid.columns + 4)) - 2};
                acrossRun = random() % 2 == 0;
            }
            click({next});
            // A click outside the table restarts lines from (1,1), so continued lines do not stay
            // outside.
            last = insideTable(grid, next.first, next.second) ? next : Click{1, 1};
        } else {
            int command = commands[random() % commands.size()];
            // Mostly the merge that fits the run under way, sometimes the other one.
            if ((command == 1010 || command == 1011) && random() % 4 != 0)
                command = acrossRun ? 1010 : 1011;
            const std::size_t shown = messages.shown.size();
            runCellCommand(state, messages, command);
            // A merge counts only when no message was added, that is, when it was not refused.
            if ((command == 1010 || command == 1011) && messages.shown.size() == shown)
                ++merges;
        }
        // tableSoundnessFault returns an empty string when it finds nothing wrong; it is checked
        // after every step.
        ASSERT_EQ(tableSoundnessFault(grid, state.editing), "") << "step " << step;
        computeSpans(grid, grid.rows, grid.columns, spans);
        masters.clear();
        bool block = false;
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                // A cell with a nonzero span is a master and becomes a jump target for the next
                // steps. A span in both directions means a block.
                const int across = spans.acrossOf(r, c);
                const int down = spans.downOf(r, c);
                if (across + down > 0)
                    masters.push_back({r, c});
                block = block || (across > 0 && down > 0);
            }
        }
        stepsWithBlocks += block ? 1 : 0;
        // Checking all 10,201 records at every step would take most of the run; a stray
        // write stays where it is, so a periodic check still catches it.
        if (step % 100 == 0) {
            ASSERT_EQ(untouchedOutsideFault(grid), "") << "step " << step;
        }
    }
    EXPECT_EQ(untouchedOutsideFault(grid), "");
    // The walk did reach the states worth checking: merges, and masters merged into blocks.
    EXPECT_GT(merges, 30);
    EXPECT_GT(stepsWithBlocks, 0);
}

} // namespace
