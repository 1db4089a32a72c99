/*
 * Tests the order in which boxes are visited and the rule that clearing acts only on a box. A box
 * here is a table cell in use that is neither cancelled nor merged into a neighbour, and the walk
 * goes by row and then by column, wrapping at either end. Clearing anything else must leave the
 * cells unchanged and write no undo step.
 */
#include "document/box_clearing.h"
#include "document/box_order.h"
#include "document/cell_record.h"
#include "document/editing_state.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Place = std::pair<int, int>;

// A 16-pixel table with table cells at (1, 4), (1, 1) and (3, 0), a box of (2, 2) and (2, 3)
// merged across, a cancelled cell at (0, 5) and a free cell everywhere else.
std::unique_ptr<TableGrid> tableWithBoxes()
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    // The undo store is only needed to build the table and is dropped with this function.
    createTable(*grid, undo, *templateByName("h16"));
    for (const auto& [r, c] : std::vector<Place>{{1, 4}, {1, 1}, {3, 0}, {2, 2}, {2, 3}, {0, 5}})
        grid->at(r, c).inTable = 1;
    // Merged into (2, 2), so (2, 3) is no box of its own and the walk skips it.
    grid->at(2, 3).merge = MergedLeft;
    grid->at(0, 5).cancelled = 1;
    return grid;
}

TEST(BoxOrder, tab_walks_the_boxes_by_row_then_column_and_wraps_round)
{
    const auto grid = tableWithBoxes();
    struct Case {
        std::optional<Place> from;
        bool forward;
        Place expected;
    };
    // The boxes in order are (1, 1), (1, 4), (2, 2) and (3, 0); with no start the walk gives the
    // first or the last, and each end wraps to the other.
    const Case cases[] = {
        {std::nullopt, true, {1, 1}},
        {Place{1, 1}, true, {1, 4}},
        {Place{1, 4}, true, {2, 2}},
        {Place{2, 2}, true, {3, 0}},
        {Place{3, 0}, true, {1, 1}},
        {std::nullopt, false, {3, 0}},
        {Place{1, 1}, false, {3, 0}},
        {Place{2, 2}, false, {1, 4}},
        // From a cell that is no box (absorbed, free, or beyond the table in use).
        {Place{2, 3}, true, {3, 0}},
        {Place{0, 0}, false, {3, 0}},
        {Place{90, 90}, true, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.from ? c.from->first : -1) << ","
                                        << (c.from ? c.from->second : -1) << " " << c.forward);
        EXPECT_EQ(nextBox(*grid, c.from, c.forward), c.expected);
    }
}

TEST(BoxOrder, a_table_without_boxes_offers_none)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h16"));
    EXPECT_EQ(nextBox(*grid, std::nullopt, true), std::nullopt);
    EXPECT_EQ(nextBox(*grid, Place{0, 0}, false), std::nullopt);
    // Even with no rows in use the walk finds nothing to offer.
    grid->rows = 0;
    EXPECT_EQ(nextBox(*grid, std::nullopt, true), std::nullopt);
}

TEST(BoxClearing, only_a_box_is_cleared_and_only_then_is_a_step_taken)
{
    auto grid = tableWithBoxes();
    UndoStore undo;
    EditingState editing;
    // An absorbed cell, a cancelled cell, a free cell and a place outside the table in use.
    for (const Place& notBox : std::vector<Place>{{2, 3}, {0, 5}, {0, 0}, {80, 80}}) {
        const TableGrid before = *grid;
        EXPECT_FALSE(clearBox(editing, *grid, undo, notBox.first, notBox.second).cellsChanged);
        EXPECT_TRUE(before.cells == grid->cells);
        // A lastWritten of -1 shows that no undo step was recorded.
        EXPECT_EQ(undo.lastWritten, -1);
    }
}

} // namespace
