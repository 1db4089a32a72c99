/*
 * Tests UndoStore, where takeSnapshot saves the grid's state before a command changes it and
 * undoLast and redoLast step back and forth through the saved levels. canUndo and canRedo report
 * whether a step is possible, and position counts the levels below the current state. Once
 * UndoCapacity levels are held, the oldest is dropped. Cells that did not change between levels
 * share one entry, so levels are compared entry by entry. A random test checks the store against a
 * plain history of whole cell copies across many edits, undos and redos.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

class UndoTest : public ::testing::Test {
  protected:
    // onSnapshot is hooked only after createTable has run, so undoEnabled counts only the
    // snapshots the test itself takes.
    void SetUp() override
    {
        createTable(*grid, undo, *templateByName("h64"));
        undo.onSnapshot = [this] { ++undoEnabled; };
    }
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    int undoEnabled = 0;
};

TEST_F(UndoTest, two_snapshots_and_two_undos_restore_the_first_state_and_a_third_keeps_it)
{
    // Snapshot one holds the original cell and snapshot two holds "first". The live cell then
    // becomes "second".
    const CellRecord original = grid->at(1, 1);
    takeSnapshot(undo, *grid);
    grid->at(1, 1).inTable = 1;
    assignCellText(grid->at(1, 1), u"first");
    takeSnapshot(undo, *grid);
    assignCellText(grid->at(1, 1), u"second");
    EXPECT_EQ(undoEnabled, 2);
    EXPECT_EQ(undo.position, 2);

    undoLast(undo, *grid);
    EXPECT_EQ(cellText(grid->at(1, 1)), u"first");
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(1, 1), original);
    // A third undo finds no level left and changes nothing, and position stays at 0.
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(1, 1), original);
    EXPECT_EQ(undo.position, 0);
}

TEST_F(UndoTest, icons_come_and_go_with_their_own_action)
{
    takeSnapshot(undo, *grid);
    CellRecord& c = grid->at(2, 2);
    assignText(c.icon, "/icons/new.ico");
    undoLast(undo, *grid);
    // The icon was set after the snapshot, so undo empties it again.
    EXPECT_EQ(readText(grid->at(2, 2).icon), ""); // placed after the snapshot: taken back

    assignText(grid->at(2, 2).icon, "/icons/old.ico");
    takeSnapshot(undo, *grid);
    assignText(grid->at(2, 2).icon, ""); // Clear cell empties it after its snapshot
    undoLast(undo, *grid);
    EXPECT_EQ(readText(grid->at(2, 2).icon), "/icons/old.ico");
}

TEST_F(UndoTest, undo_brings_back_the_selection_taken_with_the_snapshot)
{
    // selected is set before the snapshot and cleared after it, so the restored selection must
    // come from the snapshot.
    grid->at(0, 0).selected = 1;
    takeSnapshot(undo, *grid);
    grid->at(0, 0).selected = 0;
    grid->at(0, 0).inTable = 1;
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(0, 0).selected, 1);
    EXPECT_EQ(grid->at(0, 0).inTable, 0);
}

TEST_F(UndoTest, once_fifty_snapshots_are_held_the_oldest_goes_and_each_undo_steps_back_one)
{
    // Snapshot k saves fontSize k. After 60 snapshots, only those for 10 through 59 are held, and
    // position stays at 50.
    for (int k = 0; k < 60; ++k) {
        grid->at(0, 0).fontSize = static_cast<std::int16_t>(k);
        takeSnapshot(undo, *grid);
        ASSERT_EQ(undo.position, std::min(k + 1, 50));
    }
    grid->at(0, 0).fontSize = 60;
    // Each undo takes back exactly one action, fifty times, and then there is nothing left.
    for (int k = 59; k >= 10; --k) {
        ASSERT_TRUE(canUndo(undo, *grid));
        undoLast(undo, *grid);
        ASSERT_EQ(grid->at(0, 0).fontSize, k);
    }
    EXPECT_FALSE(canUndo(undo, *grid));
    // With nothing left to undo, fontSize stays at 10.
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(0, 0).fontSize, 10);
}

TEST_F(UndoTest, an_undo_without_any_snapshot_leaves_the_table_intact)
{
    const CellRecord before = grid->at(3, 3);
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(3, 3), before);
    // Even with nothing to restore, the call leaves busy at 1, which the next test's value of 2
    // differs from.
    EXPECT_EQ(undo.busy, 1);
}

TEST_F(UndoTest, an_undo_while_one_runs_does_nothing)
{
    takeSnapshot(undo, *grid);
    grid->at(0, 0).bold = 1;
    // busy set to 2 stands for an undo already running. undoLast must then leave the bold change
    // in place.
    undo.busy = 2;
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(0, 0).bold, 1);
}

TEST_F(UndoTest, unchanged_cells_are_shared_between_levels)
{
    takeSnapshot(undo, *grid);
    grid->at(5, 5).italic = 1;
    takeSnapshot(undo, *grid);
    const auto& a = undo.levels[0];
    const auto& b = undo.levels[1];
    ASSERT_EQ(a.size(), b.size());
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        distinct += a[k] != b[k];
    EXPECT_EQ(distinct, 1u);
    // A change of the icon alone is a change for the store too.
    assignText(grid->at(6, 6).icon, "x.ico");
    takeSnapshot(undo, *grid);
    // Levels are indexed row * columns + column in the table's own width. A change to the icon
    // alone must give cell (6,6) a new entry, while cell (5,5) keeps the one it shared.
    EXPECT_NE(undo.levels[2][6 * grid->columns + 6], undo.levels[1][6 * grid->columns + 6]);
    EXPECT_EQ(undo.levels[2][5 * grid->columns + 5], undo.levels[1][5 * grid->columns + 5]);
}

TEST_F(UndoTest, redo_reapplies_what_undo_took_back_and_a_new_change_empties_it)
{
    takeSnapshot(undo, *grid);
    assignCellText(grid->at(1, 1), u"one");
    takeSnapshot(undo, *grid);
    assignCellText(grid->at(1, 1), u"two");
    EXPECT_FALSE(canRedo(undo));

    undoLast(undo, *grid);
    undoLast(undo, *grid);
    EXPECT_EQ(cellText(grid->at(1, 1)), u"");
    redoLast(undo, *grid);
    EXPECT_EQ(cellText(grid->at(1, 1)), u"one");
    redoLast(undo, *grid);
    EXPECT_EQ(cellText(grid->at(1, 1)), u"two");
    EXPECT_FALSE(canRedo(undo));
    redoLast(undo, *grid); // nothing left: nothing happens
    EXPECT_EQ(cellText(grid->at(1, 1)), u"two");

    undoLast(undo, *grid);
    EXPECT_TRUE(canRedo(undo));
    // A snapshot taken after an undo starts a new branch, so the redo that was possible is gone.
    takeSnapshot(undo, *grid);
    assignCellText(grid->at(2, 2), u"other");
    EXPECT_FALSE(canRedo(undo));
    // Undoing the new branch's change restores "one" and the still-empty cell (2,2).
    undoLast(undo, *grid);
    EXPECT_EQ(cellText(grid->at(1, 1)), u"one");
    EXPECT_EQ(cellText(grid->at(2, 2)), u"");
}

// A command that takes a cell before its snapshot and writes it after is still seen, and
// the touches of one round do not leak into the cost of every later snapshot.
TEST_F(UndoTest, a_cell_written_through_a_reference_taken_before_the_snapshot_is_seen)
{
    takeSnapshot(undo, *grid);
    // The reference is taken between two snapshots. The bold write happens after the second one,
    // so the store must still count it as a change made after that snapshot.
    CellRecord& held = grid->at(3, 4);
    takeSnapshot(undo, *grid);
    held.bold = 1; // written after the snapshot through the reference taken before it
    takeSnapshot(undo, *grid);
    grid->at(3, 4).italic = 1;
    // The first undo takes back only the italic change. The second takes back bold. Two redos then
    // reapply both.
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(3, 4).bold, 1);
    EXPECT_EQ(grid->at(3, 4).italic, 0);
    undoLast(undo, *grid);
    EXPECT_EQ(grid->at(3, 4).bold, 0);
    redoLast(undo, *grid);
    redoLast(undo, *grid);
    EXPECT_EQ(grid->at(3, 4).bold, 1);
    EXPECT_EQ(grid->at(3, 4).italic, 1);
}

// Random edits, undos and redos against a plain model that keeps whole copies of the cells:
// every state the store brings back must be the one the model holds.
TEST(UndoModel, random_actions_restore_exactly_the_states_a_plain_history_holds)
{
    // Twenty seeds alternate between the h64 and v32 templates, so both table shapes are covered.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        auto grid = std::make_unique<TableGrid>();
        UndoStore undo;
        createTable(*grid, undo, *templateByName(seed % 2 ? "h64" : "v32"));
        using Cells = std::vector<CellRecord>;
        // Copies the table's rows by columns cells in row-major order, one whole state of the
        // model.
        const auto cellsOf = [&] {
            Cells cells;
            for (int i = 0; i < grid->rows; ++i)
                for (int j = 0; j < grid->columns; ++j)
                    cells.push_back(std::as_const(*grid).at(i, j));
            return cells;
        };
        std::vector<Cells> past;
        std::vector<Cells> future;
        for (int step = 0; step < 300; ++step) {
            // Actions 0 to 5 (six in ten) edit, 6 and 7 undo, and 8 and 9 redo.
            const int action = static_cast<int>(random() % 10);
            if (action < 6) {
                takeSnapshot(undo, *grid);
                // The model mirrors the store: it saves the state being snapshotted, drops its
                // oldest entry past UndoCapacity, and clears redo.
                past.push_back(cellsOf());
                if (past.size() > static_cast<std::size_t>(UndoCapacity))
                    past.erase(past.begin());
                future.clear();
                const int edits = 1 + static_cast<int>(random() % 3);
                for (int e = 0; e < edits; ++e) {
                    CellRecord& c = grid->at(static_cast<int>(random() % grid->rows),
                                             static_cast<int>(random() % grid->columns));
                    c.fontSize = static_cast<std::int16_t>(random() % 50);
                    if (random() % 3 == 0)
                        assignText(c.icon, "i" + std::to_string(random() % 5) + ".ico");
                }
            } else if (action < 8) {
                ASSERT_EQ(canUndo(undo, *grid), !past.empty());
                const Cells before = cellsOf();
                undoLast(undo, *grid);
                if (!past.empty()) {
                    // The state before the undo becomes the next redo target, and the grid must
                    // now match the newest past state.
                    future.push_back(before);
                    ASSERT_TRUE(cellsOf() == past.back()) << "seed " << seed << " step " << step;
                    past.pop_back();
                } else {
                    ASSERT_TRUE(cellsOf() == before);
                }
            } else {
                ASSERT_EQ(canRedo(undo), !future.empty());
                const Cells before = cellsOf();
                redoLast(undo, *grid);
                if (!future.empty()) {
                    ASSERT_TRUE(cellsOf() == future.back()) << "seed " << seed << " step " << step;
                    future.pop_back();
                    // Redo pushes the state it leaves onto the past and trims the past to
                    // UndoCapacity, as the store does.
                    past.push_back(before);
                    if (past.size() > static_cast<std::size_t>(UndoCapacity))
                        past.erase(past.begin());
                } else {
                    ASSERT_TRUE(cellsOf() == before);
                }
            }
        }
    }
}

} // namespace
