/*
 * Tests the chart commands that act on free cells of a table: toggleSelection, createLine,
 * createTableCells and undoLast. The fixture builds a table and selects cells by clicks, asserting
 * that each toggle succeeds. createLine joins two selected cells of one row or column with a line
 * stored on the first of them, and createTableCells turns the selected cells into table cells.
 * Each call records one undo snapshot, even when createLine refuses, and both commands clear the
 * selection.
 */
#include "document/chart_commands.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Click = std::pair<int, int>;

class ChartCommands : public ::testing::Test {
  protected:
    void SetUp() override { createTable(*grid, undo, *templateForCommand(3302)); }
    // Asserts each toggle, so a click on a table cell or outside the table stops the test.
    void select(const std::vector<Click>& clicks)
    {
        for (const auto& [r, c] : clicks)
            ASSERT_TRUE(toggleSelection(*grid, r, c));
    }
    // Counts selected cells over the table in use.
    int selectedCount() const
    {
        int n = 0;
        for (int r = 0; r < grid->rows; ++r)
            for (int c = 0; c < grid->columns; ++c)
                n += grid->at(r, c).selected != 0 ? 1 : 0;
        return n;
    }
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
};

struct LineCase {
    const char* name;
    std::vector<Click> clicks;
    // The cell expected to carry the line: the first in its row or column, whatever the click
    // order.
    Click owner;
    bool horizontal;
    int x1, y1, x2, y2;
};

class ConnectorLine : public ChartCommands, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ConnectorLine, runs_one_pixel_outside_the_first_cell_to_the_far_side_of_the_second)
{
    const LineCase& k = GetParam();
    select(k.clicks);
    EXPECT_TRUE(createLine(*grid, undo));
    EXPECT_EQ(undo.position, 1);
    EXPECT_EQ(selectedCount(), 0);
    const CellRecord& cell = grid->at(k.owner.first, k.owner.second);
    if (k.horizontal) {
        EXPECT_EQ(cell.horzLineOn, 1);
        EXPECT_EQ(cell.vertLineOn, 0);
        EXPECT_EQ(std::vector({cell.horzLineX1, cell.horzLineY1, cell.horzLineX2, cell.horzLineY2}),
                  std::vector({k.x1, k.y1, k.x2, k.y2}));
    } else {
        EXPECT_EQ(cell.vertLineOn, 1);
        EXPECT_EQ(cell.horzLineOn, 0);
        EXPECT_EQ(std::vector({cell.vertLineX1, cell.vertLineY1, cell.vertLineX2, cell.vertLineY2}),
                  std::vector({k.x1, k.y1, k.x2, k.y2}));
    }
    // Only the first cell carries the line.
    for (const auto& [r, c] : k.clicks) {
        // The second cell gets neither line.
        if (Click{r, c} != k.owner) {
            EXPECT_EQ(grid->at(r, c).horzLineOn + grid->at(r, c).vertLineOn, 0);
        }
    }
}

// Each direction is tried in both click orders, with the same owner and the same end points.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectorLine,
    ::testing::Values(
        LineCase{"across_five_cells", {{5, 2}, {5, 6}}, {5, 2}, true, 34, 81, 119, 81},
        LineCase{"across_clicked_right_first", {{5, 6}, {5, 2}}, {5, 2}, true, 34, 81, 119, 81},
        LineCase{"down_five_cells", {{3, 4}, {7, 4}}, {3, 4}, false, 65, 50, 65, 135},
        LineCase{"down_clicked_bottom_first", {{7, 4}, {3, 4}}, {3, 4}, false, 65, 50, 65, 135},
        LineCase{"two_neighbours", {{0, 0}, {0, 1}}, {0, 0}, true, 2, 1, 36, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartCommands, a_line_needs_exactly_two_cells_in_one_row_or_column)
{
    const std::vector<std::pair<const char*, std::vector<Click>>> cases = {
        {"none", {}},
        {"one", {{5, 2}}},
        {"diagonal", {{3, 3}, {5, 5}}},
        {"three_in_a_row", {{5, 2}, {5, 4}, {5, 6}}},
    };
    // The cases share the fixture; createLine clears the selection even when it refuses, so each
    // case starts with nothing selected.
    for (const auto& [name, clicks] : cases) {
        SCOPED_TRACE(name);
        select(clicks);
        GridCells expected = grid->cells;
        for (CellRecord& cell : expected)
            cell.selected = 0;
        const int position = undo.position;
        EXPECT_FALSE(createLine(*grid, undo));
        // A refused line still records a snapshot.
        EXPECT_EQ(undo.position, position + 1);
        EXPECT_EQ(grid->cells, expected);
    }
}

TEST_F(ChartCommands, a_new_line_replaces_the_old_one_of_its_direction_only)
{
    // Draws a vertical line to (7,4), then a horizontal one to (3,5), then another horizontal one
    // to (3,9), all on the same owner.
    select({{3, 4}, {7, 4}});
    createLine(*grid, undo);
    select({{3, 4}, {3, 5}});
    createLine(*grid, undo);
    select({{3, 4}, {3, 9}});
    createLine(*grid, undo);
    const CellRecord& cell = grid->at(3, 4);
    // The horizontal end is the one to (3,9), replacing the line to (3,5), while the vertical line
    // to (7,4) stays on.
    EXPECT_EQ(cell.horzLineX2, 66 + 6 * 17);
    EXPECT_EQ(cell.vertLineY2, 50 + 5 * 17);
    EXPECT_EQ(cell.vertLineOn, 1);
}

TEST_F(ChartCommands, selection_toggles_on_free_cells_of_the_table_only)
{
    EXPECT_TRUE(toggleSelection(*grid, 2, 2));
    EXPECT_EQ(grid->at(2, 2).selected, 1);
    EXPECT_TRUE(toggleSelection(*grid, 2, 2));
    EXPECT_EQ(grid->at(2, 2).selected, 0);

    // A table cell cannot be selected.
    grid->at(3, 3).inTable = 1;
    EXPECT_FALSE(toggleSelection(*grid, 3, 3));
    EXPECT_EQ(grid->at(3, 3).selected, 0);

    // Records past the table in use stay untouched, even inside the grid.
    EXPECT_FALSE(toggleSelection(*grid, 46, 0));
    EXPECT_FALSE(toggleSelection(*grid, 0, 65));
    EXPECT_FALSE(toggleSelection(*grid, 100, 100));
    EXPECT_EQ(grid->at(46, 0), CellRecord{});
    EXPECT_EQ(grid->at(100, 100), CellRecord{});
}

TEST_F(ChartCommands, create_table_turns_the_selection_into_table_cells_and_undo_gives_it_back)
{
    select({{2, 2}, {2, 3}, {3, 2}, {3, 3}});
    // A table cell that is not selected, to show that the command counts only the selection.
    grid->at(9, 9).inTable = 1;
    const GridCells before = grid->cells;
    // Returns the number of cells converted, 4 here, since (9,9) was already a table cell and not
    // selected.
    EXPECT_EQ(createTableCells(*grid, undo), 4);
    EXPECT_EQ(selectedCount(), 0);
    for (const Click& k : std::vector<Click>{{2, 2}, {2, 3}, {3, 2}, {3, 3}}) {
        // Records are stored row by row with GridSize per row, so (2,3) sits at 2 * GridSize + 3.
        CellRecord expected = before[static_cast<std::size_t>(k.first * GridSize + k.second)];
        expected.selected = 0;
        expected.inTable = 1;
        EXPECT_EQ(grid->at(k.first, k.second), expected); // nothing else of the cell changes
    }
    EXPECT_EQ(grid->at(2, 4).inTable, 0);

    // Undo restores every record, including the selected flags that the command had cleared.
    undoLast(undo, *grid);
    EXPECT_EQ(grid->cells, before);
    EXPECT_EQ(selectedCount(), 4);
}

TEST_F(ChartCommands, create_table_with_nothing_selected_changes_nothing_but_takes_its_snapshot)
{
    const GridCells before = grid->cells;
    // Returns 0 with nothing selected, yet still records a snapshot.
    EXPECT_EQ(createTableCells(*grid, undo), 0);
    EXPECT_EQ(grid->cells, before);
    EXPECT_EQ(undo.position, 1);
}

TEST_F(ChartCommands, a_line_from_damaged_geometry_stays_within_the_record)
{
    select({{0, 0}, {0, 64}});
    // A left edge near the int maximum plus a width of 32000 would pass that maximum, and top is
    // the int minimum.
    grid->at(0, 0).left = 2147483600;
    grid->at(0, 0).top = -2147483647 - 1;
    grid->at(0, 0).cellWidth = 32000;
    EXPECT_TRUE(createLine(*grid, undo));
    // The expected end points saturate at the int limits instead of wrapping.
    EXPECT_EQ(grid->at(0, 0).horzLineX2, 2147483647);
    EXPECT_EQ(grid->at(0, 0).horzLineY1, -2147483647 - 1);
}

} // namespace
