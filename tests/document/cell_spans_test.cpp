/*
 * Tests the span counts that computeSpans gives each master cell, and the box lookup boxMaster, on
 * tables drawn from strings. gridFrom turns each character into a merge flag, computeSpans fills a
 * CellSpans record that acrossOf and downOf read, and boxMaster follows the merge flags back to
 * the cell that owns a box. Cases cover plain, absorbed and damaged cells, reuse of one CellSpans
 * record, and a grid filled to its edge.
 */
#include "document/box_master.h"
#include "document/cell_spans.h"
#include "document/table_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A 3 x 6 table drawn as text, one character per cell: '.' unmerged, '-' merged left,
// '|' merged up, '7' a value only a damaged file holds.
std::unique_ptr<TableGrid> gridFrom(const std::vector<std::string>& rows)
{
    auto grid = std::make_unique<TableGrid>();
    // Rows come from the number of strings and columns from the first string's length.
    grid->rows = static_cast<std::int16_t>(rows.size());
    grid->columns = static_cast<std::int16_t>(rows.front().size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Any character other than '-', '|' and '7' stays NotMerged; '7' stores the raw value
            // 7.
            const char m = rows[r][c];
            grid->at(static_cast<int>(r), static_cast<int>(c)).merge = m == '-'   ? MergedLeft
                                                                       : m == '|' ? MergedUp
                                                                       : m == '7' ? 7
                                                                                  : NotMerged;
        }
    }
    return grid;
}

// across and down are the counts expected for the cell at row and column.
struct SpanCase {
    const char* name;
    std::vector<std::string> table;
    int row;
    int column;
    int across;
    int down;
};

class SpanRule : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanRule, gives_the_master_the_cells_it_covers)
{
    const SpanCase& k = GetParam();
    const auto grid = gridFrom(k.table);
    CellSpans spans;
    computeSpans(*grid, grid->rows, grid->columns, spans);
    EXPECT_EQ(spans.acrossOf(k.row, k.column), k.across);
    EXPECT_EQ(spans.downOf(k.row, k.column), k.down);
}

// Counts exclude the master, so "...--." gives (0,2) an across of 2. A run ends at the first cell
// that is neither merged left nor damaged; with "..7-.." the damaged (0,2) is skipped while (0,3)
// still counts, giving 1. A block's master takes across from its own row and down from its own
// column.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpanRule,
    ::testing::Values(
        SpanCase{"plain_cell", {"......", "......", "......"}, 1, 1, 0, 0},
        SpanCase{"three_across", {"...--.", "......", "......"}, 0, 2, 2, 0},
        SpanCase{"absorbed_cell_keeps_zero", {"...--.", "......", "......"}, 0, 3, 0, 0},
        SpanCase{"run_ends_at_the_next_master", {".-.--.", "......", "......"}, 0, 0, 1, 0},
        SpanCase{"merged_up_cell_restarts_across", {"..|-..", "......", "......"}, 0, 1, 0, 0},
        SpanCase{"three_down", {"......", "..|...", "..|..."}, 0, 2, 0, 2},
        SpanCase{"merged_left_cell_restarts_down", {"......", "..-...", "..|..."}, 0, 2, 0, 0},
        SpanCase{"two_by_two_block", {".-....", "|-....", "......"}, 0, 0, 1, 1},
        SpanCase{"two_by_three_block", {"..--..", ".|--..", "......"}, 0, 1, 2, 1},
        SpanCase{"damaged_value_neither_counts_nor_restarts",
                 {"..7-..", "......", "......"},
                 0,
                 1,
                 1,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpanRecord, a_reused_record_keeps_nothing_of_an_earlier_table)
{
    CellSpans spans;
    // First fills the record with spans of 3 and 2 from a merged table.
    const auto merged = gridFrom({".---..", "|.....", "|....."});
    computeSpans(*merged, merged->rows, merged->columns, spans);
    ASSERT_EQ(spans.acrossOf(0, 0), 3);
    ASSERT_EQ(spans.downOf(0, 0), 2);

    const auto plain = gridFrom({"......", "......", "......"});
    // Computing a plain table into the same record must reset every count to zero.
    computeSpans(*plain, plain->rows, plain->columns, spans);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(spans.acrossOf(r, c) + spans.downOf(r, c), 0) << r << "," << c;
}

TEST(SpanRecord, covers_the_whole_grid_without_reading_past_it)
{
    auto grid = std::make_unique<TableGrid>();
    // Every record of the grid is in use, GridSize by GridSize.
    grid->rows = grid->columns = GridSize;
    for (int c = 1; c < GridSize; ++c)
        grid->at(GridSize - 1, c).merge = MergedLeft;
    for (int r = 1; r < GridSize; ++r)
        grid->at(r, 0).merge = MergedUp;
    CellSpans spans;
    // Asks for 500 rows and columns, more than GridSize, so computeSpans has to stop at the grid's
    // edge; the run down column 0 from row 1 gives 100.
    computeSpans(*grid, 500, 500, spans);
    EXPECT_EQ(spans.downOf(0, 0), 100);
    EXPECT_EQ(spans.acrossOf(GridSize - 1, 0), 0); // (100, 0) is merged up itself
    EXPECT_EQ(spans.acrossOf(0, 0), 0);
}

// The master a tool acts on, from any cell of a box; table cells all, '7' a damaged flag.
TEST(BoxMaster, every_cell_of_a_box_leads_to_its_master_and_other_cells_to_themselves)
{
    auto grid = gridFrom({"..--..", // a box across (0,1)-(0,3)
                          ".|--|.", // a block under (0,1): (1,1) up, (1,2)-(1,3) left
                          "-7...."});
    for (int r = 0; r < grid->rows; ++r)
        for (int c = 0; c < grid->columns; ++c)
            grid->at(r, c).inTable = 1;
    // (2,5) is no table cell, so it leads to itself.
    grid->at(2, 5).inTable = 0;
    struct Case {
        int row, column, masterRow, masterColumn;
    };
    // For example, (1,3) is merged left through (1,2) to (1,1), which is merged up to (0,1). Cells
    // off the grid such as (-1,3) and (2,9), the damaged (2,1), and the merged-left (2,0) at the
    // table's left edge all lead to themselves.
    for (const Case c : {Case{0, 3, 0, 1}, Case{0, 2, 0, 1}, Case{1, 1, 0, 1}, Case{1, 3, 0, 1},
                         Case{0, 0, 0, 0}, Case{1, 4, 0, 4}, Case{2, 0, 2, 0}, Case{2, 1, 2, 1},
                         Case{2, 5, 2, 5}, Case{-1, 3, -1, 3}, Case{2, 9, 2, 9}}) {
        EXPECT_EQ(boxMaster(*grid, c.row, c.column), std::make_pair(c.masterRow, c.masterColumn))
            << c.row << "," << c.column;
    }
}

} // namespace
