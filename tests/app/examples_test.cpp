/*
 * Loads each shipped example work file into a fresh grid through loadWorkFile and checks that it
 * still comes back as the chart it shows. Loaded bundles the grid, undo store and recording
 * message sink the loader needs, and keeps the loader's return value. Each test then asserts a
 * clean load with no message shown, and walks every cell of the grid to count or collect what the
 * example is meant to show.
 */
#include "app/work_file_commands.h"
#include "document/cell_spans.h"
#include "document/table_grid.h"
#include "document/undo_store.h"
#include "tests/support/recording_messages.h"
#include "tests/support/table_soundness.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// The example work files shipped in examples/ must keep loading as the charts they show.

namespace {

struct Loaded {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    RecordingMessages messages;
    int result = 0;

    explicit Loaded(const std::string& name)
    {
        // EXAMPLES_DIR is a build-time macro naming the examples folder; the tests treat a result
        // of 1 as a successful load.
        result = loadWorkFile(std::string(EXAMPLES_DIR) + "/" + name, *grid, undo, messages);
    }
};

TEST(Examples, organisation_chart_loads_with_its_boxes_lines_and_merged_head)
{
    Loaded chart("organisation_chart.qvtb");
    ASSERT_EQ(chart.result, 1);
    EXPECT_TRUE(chart.messages.shown.empty());
    const TableGrid& g = *chart.grid;
    EXPECT_EQ(tableSoundnessFault(g, EditingState{}), "");

    auto spans = std::make_unique<CellSpans>();
    computeSpans(g, g.rows, g.columns, *spans);
    // The merged head anchored at row 1, column 13 must still cover 5 columns and 2 rows once
    // spans are recomputed from the loaded cells.
    EXPECT_EQ(spans->acrossOf(1, 13), 5);
    EXPECT_EQ(spans->downOf(1, 13), 2);

    int boxes = 0;
    int vertical = 0;
    int horizontal = 0;
    std::set<std::string> fonts;
    std::set<Colour> colours;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            const CellRecord& cell = g.at(r, c);
            vertical += cell.vertLineOn;
            horizontal += cell.horzLineOn;
            // Only table cells that are not merged away and hold text count as boxes, so the
            // hidden parts of a merged head and empty cells add nothing; the sets keep each font
            // and colour once.
            if (cell.inTable == 1 && cell.merge == NotMerged && !cellText(cell).empty()) {
                ++boxes;
                fonts.insert(readText(cell.fontName));
                colours.insert(cell.textColour);
                colours.insert(cell.backColour);
            }
        }
    EXPECT_GE(boxes, 8);
    EXPECT_GE(vertical, 5);
    EXPECT_GE(horizontal, 1);
    EXPECT_GE(fonts.size(), 2u);
    EXPECT_GE(colours.size(), 4u);
}

TEST(Examples, number_formats_table_shows_every_format_on_numeric_texts)
{
    Loaded table("number_formats.qvtb");
    ASSERT_EQ(table.result, 1);
    EXPECT_TRUE(table.messages.shown.empty());
    std::set<int> formats;
    for (int r = 0; r < table.grid->rows; ++r)
        for (int c = 0; c < table.grid->columns; ++c) {
            const CellRecord& cell = table.grid->at(r, c);
            if (cell.inTable == 1 && cell.numericText == 1 && !cellText(cell).empty())
                formats.insert(cell.numberFormat);
        }
    // Exact equality: every format from 1 to 7 appears on some numeric text, and no other format
    // does.
    EXPECT_EQ(formats, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
