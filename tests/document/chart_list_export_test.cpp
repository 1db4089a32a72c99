/*
 * Checks that a chart survives the trip from list to table and back, and that tables drawn by hand
 * read as charts. A list is imported into a TableGrid by importChart with the same fixed-width
 * metrics used to read it. readChart then finds its boxes and lines, and chartListCsv or
 * chartListFor writes them out as a CSV. The round trip imports that CSV again and compares
 * work-file bytes, so any field the export loses shows up. Other cases build grids with the
 * editor's own commands and compare the exported list and the ambiguities the reading reports, and
 * the last test pins how splitChartBoxText parts a box's text.
 */
#include "chart_fixtures.h"

#include "document/chart_box_reading.h"
#include "document/chart_commands.h"
#include "document/chart_import.h"
#include "document/chart_list_export.h"
#include "document/chart_reading.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gathers the pieces writeWorkFile hands to the callback into one buffer, so two grids can be
// compared byte for byte.
std::vector<std::uint8_t> bytesOf(const TableGrid& grid)
{
    std::vector<std::uint8_t> out;
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

// Uses the default template request; a refusal fails the calling test with the first 200
// characters of the list, but the grid is still returned.
std::unique_ptr<TableGrid> imported(const std::string& list, ChartListFormat format)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    const ChartImportResult result =
        importChart(list, format, {}, fixedWidthMetrics(), *grid, undo);
    EXPECT_FALSE(result.refusal) << list.substr(0, 200);
    return grid;
}

std::string exported(const TableGrid& grid)
{
    // The metrics must be the ones the import used, or box text would be split at other widths
    // than it was written with.
    return chartListCsv(grid, readChart(grid, fixedWidthMetrics()));
}

std::string fileText(const std::string& path)
{
    // Binary mode keeps the bytes as stored; a file that cannot be opened yields an empty string
    // rather than an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RoundTripCase {
    const char* name;
    std::string list;
    // Only the outline example overrides the default CSV format.
    ChartListFormat format = ChartListFormat::Csv;
};

std::vector<RoundTripCase> roundTripCases()
{
    // Covers the example files, quoted fields holding commas and doubled quotes, a colour of its
    // own, and a 300-character name that no box can hold whole.
    std::vector<RoundTripCase> cases = {
        {"team_40", fileText(EXAMPLES_DIR "/team_40.csv")},
        {"institute_outline", fileText(EXAMPLES_DIR "/institute_outline.txt"),
         ChartListFormat::Outline},
        {"quoted_and_coloured",
         "id,name,manager,title,colour\n1,\"Ruiz, Ana\",,\"CEO, \"\"acting\"\"\",#102030\n"
         "2,Bo,1,,\n3,Cy,1,Head of a rather long department name,#FFFFFF\n"},
        {"cut_name", "id,name,manager\n1," + std::string(300, 'W') + ",\n2,Bo,1\n"},
    };
    // The seeded trees of the import's own checks: one person, chains, several tops, and
    // charts that only fit with their leaves hanging in lists.
    const struct {
        unsigned seed;
        int people;
        double topChance;
        int maxReports;
        int spread;
    } trees[] = {{1, 1, 0, 5, 1},      {2, 2, 0, 5, 1},    {3, 7, 0.3, 3, 1},   {4, 12, 0.05, 6, 2},
                 {8, 25, 0, 1, 1},     {7, 40, 0.1, 4, 3}, {11, 40, 0, 6, 3},   {12, 50, 0, 10, 4},
                 {13, 35, 0.05, 4, 1}, {16, 30, 0, 3, 2},  {17, 20, 0.02, 2, 1}};
    // Every seeded case shares one name, so the trace tells them apart by the first 60 characters
    // of their list.
    for (const auto& t : trees)
        cases.push_back(
            {"seeded", randomChartCsv(t.seed, t.people, t.topChance, t.maxReports, t.spread)});
    return cases;
}

TEST(ChartListExport, importing_the_export_of_an_import_gives_the_same_work_file)
{
    for (const RoundTripCase& c : roundTripCases()) {
        SCOPED_TRACE(c.name + std::string(" ") + c.list.substr(0, 60));
        const auto first = imported(c.list, c.format);
        const ChartReading chart = readChart(*first, fixedWidthMetrics());
        // A chart the import wrote must read without ambiguity; otherwise the exported managers
        // would not be the imported ones.
        EXPECT_TRUE(chart.ambiguities.empty());
        const std::string csv = chartListFor(*first, chart, fixedWidthMetrics());
        const auto second = imported(csv, ChartListFormat::Csv);
        // Comparing with == keeps the failure message to the exported list instead of two printed
        // byte vectors.
        EXPECT_TRUE(bytesOf(*first) == bytesOf(*second)) << csv;
        // Exporting the second import must give the very same list again, so the export is stable
        // as well as lossless.
        EXPECT_EQ(
            chartListFor(*second, readChart(*second, fixedWidthMetrics()), fixedWidthMetrics()),
            csv);
    }
}

TEST(ChartListExport, writes_people_under_their_managers_with_titles_and_changed_colours)
{
    // Ids 7 to 10 come out renumbered 1 to 4 in list order, and the manager column follows the new
    // numbers.
    auto grid = imported("id,name,manager,title\n7,Ann,,Chief\n8,Bo,7,\n9,Cy,7,Clerk\n10,Di,9,\n",
                         ChartListFormat::Csv);
    // A box restyled in the editor keeps its colour in the list, and a picture its path.
    const ChartReading chart = readChart(*grid, fixedWidthMetrics());
    // The third box is taken to be Cy; the ASSERT stops the test if the reading orders boxes
    // otherwise.
    const ChartBox& cy = chart.boxes[2];
    ASSERT_EQ(cy.text.name, u"Cy");
    grid->at(cy.row, cy.column).backColour = rgbColour(0x12, 0x34, 0x56);
    assignText(grid->at(cy.row, cy.column).picture, "/photos/cy, 2.png");
    // Untouched boxes leave colour and photo empty, and the path containing a comma is quoted.
    EXPECT_EQ(exported(*grid), "id,name,manager,title,colour,photo\n"
                               "1,Ann,,Chief,,\n"
                               "2,Bo,1,,,\n"
                               "3,Cy,1,Clerk,#123456,\"/photos/cy, 2.png\"\n"
                               "4,Di,3,,,\n");
}

// Charts drawn with Create table and Create line on Horizontal 64 pixels: one-cell boxes,
// and a box two cells high where tall names its upper cell.
struct DrawnCase {
    const char* name;
    // Each box is given by its (row, column) cell and text; each line by the two cells selected
    // before Create line.
    std::vector<std::pair<std::pair<int, int>, const char16_t*>> boxes;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> lines;
    std::string csv;
    // For each ambiguity, the cells of the boxes it names, in the order the reading reports them.
    std::vector<std::vector<std::pair<int, int>>> ambiguous; // the cells of each
    // The cell whose box also covers the cell below it; {-1, -1} means no such box.
    std::pair<int, int> tall{-1, -1};
};

std::unique_ptr<TableGrid> drawn(const DrawnCase& c)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h64"));
    // Lines go in before boxes, each made by selecting its two end cells and calling createLine.
    for (const auto& [from, to] : c.lines) {
        toggleSelection(*grid, from.first, from.second);
        toggleSelection(*grid, to.first, to.second);
        createLine(*grid, undo);
    }
    for (const auto& [cell, text] : c.boxes) {
        toggleSelection(*grid, cell.first, cell.second);
        // Selecting the cell below too makes createTableCells cover both cells for the tall box.
        if (cell == c.tall)
            toggleSelection(*grid, cell.first + 1, cell.second);
        createTableCells(*grid, undo);
        assignCellText(grid->at(cell.first, cell.second), text);
    }
    // The lower cell is then marked MergedUp and the upper cell's bottom stretched to the lower's,
    // so the pair spans as one box.
    if (c.tall.first >= 0) {
        CellRecord& lower = grid->at(c.tall.first + 1, c.tall.second);
        lower.merge = MergedUp;
        grid->at(c.tall.first, c.tall.second).bottom = lower.bottom;
    }
    return grid;
}

TEST(ChartListExport, reads_charts_drawn_by_hand_and_names_the_boxes_joined_ambiguously)
{
    const std::string header = "id,name,manager,title,colour\n";
    // In the third case the bar across row 2 touches Ann, Bo and Cy from the side, so none of them
    // gets a manager and all three are named ambiguous; Di, below Bo, is listed right after Bo and
    // before Cy, since people follow their managers. The empty box of the second case is left out
    // of the list.
    const DrawnCase cases[] = {
        {"a line down from a box, across and down into two boxes",
         {{{1, 4}, u"Ann"}, {{6, 2}, u"Bo"}, {{6, 6}, u"Cy"}},
         {{{2, 4}, {3, 4}}, {{4, 2}, {4, 6}}, {{4, 2}, {5, 2}}, {{4, 6}, {5, 6}}},
         header + "1,Ann,,,#FFFFFF\n2,Bo,1,,#FFFFFF\n3,Cy,1,,#FFFFFF\n",
         {}},
        {"boxes with no line above them have no manager; an empty box is nobody",
         {{{1, 2}, u"Ann"}, {{1, 6}, u"Legend"}, {{6, 6}, u""}},
         {},
         header + "1,Ann,,,#FFFFFF\n2,Legend,,,#FFFFFF\n",
         {}},
        {"a line across that reaches three boxes sideways",
         {{{2, 1}, u"Ann"}, {{2, 4}, u"Bo"}, {{2, 7}, u"Cy"}, {{5, 4}, u"Di"}},
         {{{2, 2}, {2, 6}}, {{3, 4}, {4, 4}}},
         header + "1,Ann,,,#FFFFFF\n2,Bo,,,#FFFFFF\n3,Di,2,,#FFFFFF\n4,Cy,,,#FFFFFF\n",
         {{{2, 1}, {2, 4}, {2, 7}}}},
        {"a box reached from above by one manager and from the side by another",
         {{{1, 1}, u"Ann"}, {{1, 4}, u"Bo"}, {{5, 4}, u"Cy"}},
         {{{2, 1}, {5, 1}}, {{6, 1}, {6, 3}}, {{2, 4}, {4, 4}}},
         header + "1,Ann,,,#FFFFFF\n2,Bo,,,#FFFFFF\n3,Cy,,,#FFFFFF\n",
         {{{1, 1}, {1, 4}, {5, 4}}},
         {5, 4}},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = drawn(c);
        const ChartReading chart = readChart(*grid, fixedWidthMetrics());
        EXPECT_EQ(chartListCsv(*grid, chart), c.csv);
        std::vector<std::vector<std::pair<int, int>>> ambiguous;
        // Box indices are turned into cells so the expectations name boxes by position, not by the
        // reading's numbering.
        for (const ChartAmbiguity& a : chart.ambiguities) {
            ambiguous.emplace_back();
            for (int b : a.boxes)
                ambiguous.back().push_back({chart.boxes[static_cast<std::size_t>(b)].row,
                                            chart.boxes[static_cast<std::size_t>(b)].column});
        }
        EXPECT_EQ(ambiguous, c.ambiguous);
    }
}

// The example was drawn in the editor with each team's box hanging below the one before it,
// so the list follows the lines as drawn.
TEST(ChartListExport, the_example_drawn_in_the_editor_reads_as_its_lines_join_it)
{
    // Read as a string, then copied into bytes for loadWorkFileBytes.
    const std::string bytes = fileText(EXAMPLES_DIR "/organisation_chart.qvtb");
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    ASSERT_TRUE(loadWorkFileBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                  WorkFileFormat::Current, *grid, undo)
                    .accepted());
    const ChartReading chart = readChart(*grid, fixedWidthMetrics());
    EXPECT_TRUE(chart.ambiguities.empty());
    EXPECT_EQ(chartListCsv(*grid, chart), "id,name,manager,title,colour\n"
                                          "1,Managing Director Ana Ruiz,,,#1F3864\n"
                                          "2,Finance,1,,#BDD7EE\n"
                                          "3,Accounting,2,,#FFFFFF\n"
                                          "4,Treasury,3,,#FFFFFF\n"
                                          "5,Sales,1,,\n"
                                          "6,Domestic,5,,#FFFFFF\n"
                                          "7,Export,6,,#FFFFFF\n"
                                          "8,Operations,1,,#F8CBAD\n"
                                          "9,Production,8,,#FFFFFF\n"
                                          "10,Logistics,9,,#FFFFFF\n"
                                          "11,People,1,,#D9C8EB\n"
                                          "12,Recruiting,11,,#FFFFFF\n"
                                          "13,Training,12,,#FFFFFF\n");
}

TEST(ChartBoxText, splits_the_name_the_title_and_the_users_own_text)
{
    // Two no-break spaces marked the name and title in boxes written before boxes had line breaks.
    const std::u16string pad = u"\u00A0\u00A0";
    const struct {
        std::u16string text;
        int area;
        ChartBoxTextParts parts;
    } cases[] = {
        {u"Ann", 100, {u"Ann", u"", u""}},
        // As the import writes a box now: the title after a line break, whatever the box's
        // width; what follows a second break is the user's, on a line of its own.
        {u"Ann Lee\nChief Clerk", 20, {u"Ann Lee", u"Chief Clerk", u""}},
        {u"Ann Lee\nChief Clerk", 300, {u"Ann Lee", u"Chief Clerk", u""}},
        {u"Ann Lee\nChief Clerk\next. 2345\n",
         300,
         {u"Ann Lee", u"Chief Clerk", u"ext. 2345", true}},
        {u"Ann Lee\n\next. 2345", 300, {u"Ann Lee", u"", u"ext. 2345", true}},
        {u"Ann Lee\nChief Clerk\n \n", 300, {u"Ann Lee", u"Chief Clerk", u""}},
        {u"\nChief Clerk", 300, {u"", u"Chief Clerk", u""}},
        // A line added to a box of an older chart: the padding still marks name and title.
        {u"Ann" + std::u16string(u" ") + pad + u"Chief" + pad + u" ext.\n2345",
         300,
         {u"Ann", u"Chief", u"ext.\n2345"}},
        // Charts imported before boxes had line breaks:
        {u"Ann" + std::u16string(u" ") + pad + u"Chief Clerk" + pad,
         300,
         {u"Ann", u"Chief Clerk", u""}},
        {pad + u"Ann Lee" + pad + u" Chief of all departments",
         300,
         {u"Ann Lee", u"Chief of all departments", u""}},
        {u"Ann" + std::u16string(u" ") + pad + u"Chief" + pad + u" ext. 2345",
         300,
         {u"Ann", u"Chief", u"ext. 2345"}},
        // Without padding the first line is the name: "Ann Lee" is 49 pixels wide.
        {u"Ann Lee Chief Clerk", 60, {u"Ann Lee", u"Chief Clerk", u""}},
        {u"Ann Lee Chief Clerk", 200, {u"Ann Lee Chief Clerk", u"", u""}},
        {u"Annabelle Chief", 20, {u"Annabelle", u"Chief", u""}},
    };
    for (const auto& c : cases) {
        // The area is the box's width in pixels at 7 a character: "Ann Lee Chief Clerk" is 133
        // pixels, so in 60 it breaks after "Ann Lee" (49) into name and title, while in 200 it
        // fits on one line and stays the name. "Annabelle" (63) overflows 20 yet is still taken
        // whole as the name.
        const ChartBoxTextParts parts = splitChartBoxText(c.text, c.area, fixedWidthMetrics());
        EXPECT_EQ(parts.name, c.parts.name);
        EXPECT_EQ(parts.title, c.parts.title);
        EXPECT_EQ(parts.extra, c.parts.extra);
        // Whether the user's text stands on a line of its own is checked too, since the cases
        // above differ only in that.
        EXPECT_EQ(parts.extraOnItsOwnLine, c.parts.extraOnItsOwnLine);
    }
}

} // namespace
