/*
 * Checks updateChart, which rebuilds an imported chart from a new list into a second grid, and
 * matchChartPeople, which pairs the people of an old and a new chart. A seeded property test
 * imports a random list, restyles some boxes and changes the list. It then checks the update's
 * report, each kept box's look, that no boxes overlap, and that each box sits under its listed
 * manager. Other tests cover lines drawn by hand in the chart's way, a grid of an unknown size,
 * boxes written in an older layout, and text a user typed after a title.
 */
#include "chart_fixtures.h"

#include "document/chart_import.h"
#include "document/chart_reading.h"
#include "document/chart_update.h"
#include "document/chart_update_matching.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bytesOf(const TableGrid& grid)
{
    std::vector<std::uint8_t> out;
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

struct Row {
    std::string id, name, manager, title;
};

// Splits at every comma with no quote handling, so it suits only unquoted lists such as those
// randomChartCsv makes. The fields follow that list's header order: manager, name, id, title.
std::vector<Row> rowsOf(const std::string& csv)
{
    std::vector<Row> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // manager,Name,ID,title
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            f.push_back(field);
        // getline drops an empty last field, so each row is padded with empty fields up to four.
        f.resize(4);
        rows.push_back({f[2], f[1], f[0], f[3]});
    }
    return rows;
}

std::string csvOf(const std::vector<Row>& rows)
{
    std::string csv = "id,name,manager,title\n";
    for (const Row& r : rows)
        csv += r.id + "," + r.name + "," + r.manager + "," + r.title + "\n";
    return csv;
}

// The look of a box, field by field, as the update promises to keep it.
auto lookOf(const CellRecord& c)
{
    // Returns a tuple so two cells' looks compare with one == and print field by field when they
    // differ.
    return std::tuple(c.backColour, c.textColour, c.fontName, c.fontSize, c.bold, c.italic,
                      c.underline, c.strikeout, c.leading, c.picture, c.icon, c.alignment,
                      c.numberFormat);
}

std::map<std::string, const ChartBox*> boxesByName(const ChartReading& chart)
{
    // A later box with the same name replaces an earlier one, so this assumes the names are
    // distinct.
    std::map<std::string, const ChartBox*> byName;
    for (const ChartBox& box : chart.boxes)
        byName[utf16ToUtf8(box.text.name)] = &box;
    return byName;
}

struct ChangeCase {
    unsigned seed;
    int people;
    double topChance;
    int maxReports;
    int spread;
};

class ChartUpdateProperties : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChartUpdateProperties, boxes_keep_their_look_and_the_report_lists_exactly_the_changes)
{
    const ChangeCase& tc = GetParam();
    const ChartTextMetrics metrics = fixedWidthMetrics();
    // Seeded from the case, so the restyling and the changes repeat from run to run.
    std::mt19937 random(tc.seed);
    const std::string csv =
        randomChartCsv(tc.seed, tc.people, tc.topChance, tc.maxReports, tc.spread);
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    ASSERT_FALSE(importChart(csv, ChartListFormat::Csv, {}, metrics, *grid, undo).refusal);

    // An unchanged list gives the same table, byte for byte.
    {
        auto same = std::make_unique<TableGrid>();
        // Updating with the very list that was imported must change nothing and report nothing.
        const ChartUpdateResult r =
            updateChart(*grid, csv, ChartListFormat::Csv, metrics, false, *same);
        ASSERT_TRUE(r.applied());
        EXPECT_TRUE(bytesOf(*same) == bytesOf(*grid));
        EXPECT_TRUE(r.report.joined.empty() && r.report.left.empty() && r.report.moved.empty() &&
                    r.report.retitled.empty());
    }

    // Restyle a third of the boxes, each field at random.
    const ChartReading before = readChart(*grid, metrics);
    for (const ChartBox& box : before.boxes) {
        // Restyles roughly one box in three, as chosen by the seeded generator.
        if (random() % 3 != 0)
            continue;
        CellRecord& c = grid->at(box.row, box.column);
        c.backColour = static_cast<Colour>(random() & 0xFFFFFF);
        c.textColour = static_cast<Colour>(random() & 0xFFFFFF);
        assignText(c.fontName, random() % 2 ? "Arial" : "Courier New");
        c.fontSize = static_cast<std::int16_t>(6 + random() % 20);
        c.bold = static_cast<std::int32_t>(random() % 2);
        c.italic = static_cast<std::int32_t>(random() % 2);
        c.alignment = random() % 2 ? AlignLeft : AlignRight;
        assignText(c.picture, "/photos/" + std::to_string(random() % 100) + ".png");
        assignText(c.icon, "/icons/x.ico");
    }

    // About one change in twenty of each kind: joins, leaves (of people under a manager who
    // manage nobody), moves (never under oneself), new titles.
    std::vector<Row> rows = rowsOf(csv);
    // One change of each kind per twenty people, with at least one: 12 people give 1 and 40 give
    // 2.
    const int changes = std::max(1, tc.people / 20);
    std::set<std::string> joined, left, moved, retitled;
    const auto pick = [&] { return static_cast<std::size_t>(random() % rows.size()); };
    const auto manages = [&](const std::string& id) {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.manager == id; });
    };
    // Walks id's manager chain upward and reports whether it reaches boss. The hop cap stops the
    // walk after people + 1 steps.
    const auto under = [&](std::string id, const std::string& boss) {
        for (int hops = 0; !id.empty() && hops <= tc.people; ++hops) {
            if (id == boss)
                return true;
            id = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
                     return r.id == id;
                 })->manager;
        }
        return false;
    };
    for (int k = 0; k < changes; ++k) {
        const std::size_t t = pick();
        // A joiner's title is part of its joining, and each person is counted for at most one
        // title change.
        if (!joined.count(rows[t].name) && !retitled.count(rows[t].name)) {
            rows[t].title = "Chief " + std::to_string(k);
            retitled.insert(rows[t].name);
        }
        const std::size_t m = pick();
        const std::size_t boss = pick();
        // Tops stay tops, a move must change the manager, and the new boss must not already be
        // under m, since that would make a loop.
        if (!rows[m].manager.empty() && rows[m].manager != rows[boss].id &&
            !under(rows[boss].id, rows[m].id) && !moved.count(rows[m].name)) {
            rows[m].manager = rows[boss].id;
            moved.insert(rows[m].name);
        }
        const std::string name = "N" + std::to_string(k);
        // The new person reports to someone picked at random, which may be an earlier joiner.
        rows.push_back({"n" + std::to_string(k), name, rows[pick()].id, ""});
        joined.insert(name);
    }
    // Makes up to 100 tries to find leavers. A leaver's earlier move or title change is dropped
    // from the expected sets, because the report should list only the leaving.
    for (int k = 0, tries = 0; k < changes && tries < 100; ++tries) {
        const std::size_t l = pick();
        if (rows[l].manager.empty() || manages(rows[l].id) || joined.count(rows[l].name))
            continue;
        left.insert(rows[l].name);
        moved.erase(rows[l].name);
        retitled.erase(rows[l].name);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(l));
        ++k;
    }

    auto updated = std::make_unique<TableGrid>();
    const ChartUpdateResult r =
        updateChart(*grid, csvOf(rows), ChartListFormat::Csv, metrics, false, *updated);
    ASSERT_TRUE(r.applied()) << (r.refusal ? static_cast<int>(r.refusal->kind) : -1) << " "
                             << r.inTheWay.size() << "\n"
                             << csvOf(rows);
    const auto toSet = [](const std::vector<std::string>& v) {
        return std::set<std::string>(v.begin(), v.end());
    };
    EXPECT_EQ(toSet(r.report.joined), joined);
    EXPECT_EQ(toSet(r.report.left), left);
    std::set<std::string> reportedMoves, reportedTitles;
    for (const ChartMove& m : r.report.moved)
        reportedMoves.insert(m.name);
    for (const ChartTitleChange& t : r.report.retitled)
        reportedTitles.insert(t.name);
    EXPECT_EQ(reportedMoves, moved);
    EXPECT_EQ(reportedTitles, retitled);
    // Nothing was drawn by hand, so nothing had to be removed.
    EXPECT_TRUE(r.report.removed.empty());

    // Every remaining person's box keeps its look; no two boxes share a cell.
    const ChartReading after = readChart(*updated, metrics);
    const auto oldBoxes = boxesByName(before);
    const auto newBoxes = boxesByName(after);
    // Expects one box per remaining row, since the names are distinct.
    EXPECT_EQ(newBoxes.size(), rows.size());
    for (const Row& row : rows) {
        ASSERT_TRUE(newBoxes.count(row.name)) << row.name;
        if (joined.count(row.name))
            continue;
        const ChartBox& o = *oldBoxes.at(row.name);
        const ChartBox& n = *newBoxes.at(row.name);
        EXPECT_EQ(lookOf(grid->at(o.row, o.column)), lookOf(updated->at(n.row, n.column)))
            << row.name;
    }
    // Records one owner per grid cell, indexed as row * GridSize + column. A second box claiming
    // the same cell fails the check.
    std::vector<int> owner(GridCells::Count, -1);
    for (std::size_t b = 0; b < after.boxes.size(); ++b)
        for (int i = after.boxes[b].row; i < after.boxes[b].row + after.boxes[b].rows; ++i)
            for (int j = after.boxes[b].column; j < after.boxes[b].column + after.boxes[b].columns;
                 ++j) {
                int& o = owner[static_cast<std::size_t>(i) * GridSize + j];
                EXPECT_EQ(o, -1) << "boxes overlap at " << i << "," << j;
                o = static_cast<int>(b);
            }
    // The new chart reads as the list says: everyone under their manager.
    for (const ChartBox& box : after.boxes) {
        const std::string name = utf16ToUtf8(box.text.name);
        const Row& row =
            *std::find_if(rows.begin(), rows.end(), [&](const Row& x) { return x.name == name; });
        // box.manager is the index of the manager's box in after.boxes, or negative for a top. It
        // is mapped back to an id through the rows so it can be compared with the list.
        const std::string manager =
            box.manager < 0
                ? std::string()
                : std::find_if(rows.begin(), rows.end(), [&](const Row& x) {
                      return x.name ==
                             utf16ToUtf8(
                                 after.boxes[static_cast<std::size_t>(box.manager)].text.name);
                  })->id;
        EXPECT_EQ(manager, row.manager) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeededChanges, ChartUpdateProperties,
    ::testing::Values(ChangeCase{3, 12, 0.05, 5, 1}, ChangeCase{5, 20, 0.05, 5, 2},
                      ChangeCase{7, 40, 0.1, 4, 3}, ChangeCase{16, 30, 0, 3, 2},
                      ChangeCase{8, 25, 0, 1, 1}, ChangeCase{17, 20, 0.02, 2, 1},
                      ChangeCase{13, 35, 0.05, 4, 1}, ChangeCase{21, 30, 0.05, 5, 1}));

} // namespace

namespace {

std::unique_ptr<TableGrid> importedChart(const std::string& csv)
{
    // EXPECT rather than ASSERT, because this function returns a value.
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    EXPECT_FALSE(
        importChart(csv, ChartListFormat::Csv, {}, fixedWidthMetrics(), *grid, undo).refusal);
    return grid;
}

// Turns on a horizontal line one unit above the cell's top, reaching across the given number of
// cells and the gaps between them. For example, 3 cells end 3 × (cellWidth + separation) to the
// right of left.
void drawLine(TableGrid& grid, int row, int column, int cells)
{
    CellRecord& f = grid.at(row, column);
    f.horzLineX1 = f.left;
    f.horzLineY1 = f.top - 1;
    f.horzLineX2 = f.left + cells * (f.cellWidth + grid.separation);
    f.horzLineY2 = f.top - 1;
    f.horzLineOn = 1;
}

TEST(ChartUpdate, lines_drawn_by_hand_stay_unless_the_chart_needs_their_cells)
{
    const std::string before = "id,name,manager\n1,Ann,\n2,Bo,1\n";
    const std::string after = "id,name,manager\n1,Ann,\n2,Bo,1\n3,Cy,2\n";
    auto grid = importedChart(before);
    // A line across the bottom of the page, and one across the row where Cy's box goes.
    drawLine(*grid, grid->rows - 1, 0, 3);
    drawLine(*grid, 7, 0, grid->columns - 1);
    auto updated = std::make_unique<TableGrid>();
    ChartUpdateResult r =
        updateChart(*grid, after, ChartListFormat::Csv, fixedWidthMetrics(), false, *updated);
    // Without permission to clear, the update stops and names the one line in its way, on row 7.
    // The bottom line is not listed.
    ASSERT_EQ(r.inTheWay.size(), 1u);
    EXPECT_TRUE(r.inTheWay[0].line);
    EXPECT_EQ(r.inTheWay[0].row, 7);
    EXPECT_FALSE(r.applied());

    // With true, the line on row 7 is cleared and listed under removed. The bottom line, outside
    // the chart's way, is copied unchanged.
    r = updateChart(*grid, after, ChartListFormat::Csv, fixedWidthMetrics(), true, *updated);
    ASSERT_TRUE(r.applied());
    ASSERT_EQ(r.report.removed.size(), 1u);
    EXPECT_EQ(r.report.joined, (std::vector<std::string>{"Cy"}));
    EXPECT_TRUE(updated->at(grid->rows - 1, 0) == grid->at(grid->rows - 1, 0));
    EXPECT_EQ(updated->at(7, 0).horzLineOn, 0);
}

TEST(ChartUpdate, a_table_of_no_template_size_is_refused)
{
    auto grid = importedChart("id,name,manager\n1,Ann,\n");
    // A row count that no template uses makes the update refuse, even when clearing is allowed.
    grid->rows = 10;
    auto updated = std::make_unique<TableGrid>();
    const ChartUpdateResult r =
        updateChart(*grid, "id,name,manager\n1,Ann,\n", ChartListFormat::Csv, fixedWidthMetrics(),
                    true, *updated);
    EXPECT_TRUE(r.noTemplate);
    EXPECT_FALSE(r.applied());
}

} // namespace

namespace {

TEST(ChartMatching, people_of_one_name_are_told_apart_by_their_managers)
{
    // Old: Ann over Bo and Cy, each with an "Eva" under them. New: the Evas in the other order.
    const ChartMatchSide old{{u"Ann", u"Bo", u"Cy", u"Eva", u"Eva"}, {-1, 0, 0, 1, 2}};
    const ChartMatchSide updated{{u"Ann", u"Cy", u"Eva", u"Bo", u"Eva", u"Zoe"},
                                 {-1, 0, 1, 0, 3, 0}};
    // Each entry is the old index matched to that new person, or -1 for none. The new Eva under Cy
    // (new 1) matches the old Eva 4 under Cy, the one under Bo (new 3) matches old 3, and Zoe
    // matches nobody.
    EXPECT_EQ(matchChartPeople(old, updated), (std::vector<int>{0, 2, 4, 1, 3, -1}));
}

TEST(ChartMatching, hundreds_of_one_name_are_matched_in_order)
{
    ChartMatchSide old;
    ChartMatchSide updated;
    // The old people form a chain, each under the one before, while the new ones are all tops. No
    // manager tells them apart, so list order has to.
    for (int i = 0; i < 2000; ++i) {
        old.names.push_back(u"Same");
        old.managers.push_back(i - 1);
        updated.names.push_back(u"Same");
        updated.managers.push_back(-1);
    }
    const std::vector<int> matched = matchChartPeople(old, updated);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(matched[static_cast<std::size_t>(i)], i);
}

} // namespace

namespace {

// Rewrites every box of an imported chart as imports made before boxes had line breaks wrote
// it: the title after a blank, padded on both sides with no-break spaces; the name padded
// instead where it is the longer of the two.
void writeTheOlderWay(TableGrid& grid)
{
    // Pads with four no-break spaces on each side. Boxes without a title are left as they were
    // written.
    const std::u16string pad(4, u'\u00A0');
    const ChartReading chart = readChart(grid, fixedWidthMetrics());
    for (const ChartBox& box : chart.boxes) {
        if (box.text.title.empty())
            continue;
        CellRecord& master = grid.at(box.row, box.textColumn);
        const bool nameLonger = box.text.name.size() > box.text.title.size();
        // For example, "Cy Long-Name" (12) is longer than "Clerk" (5), so the name is padded,
        // while "Ann Lee" (7) is shorter than "Director" (8), so the title is padded.
        assignCellText(master, nameLonger ? pad + box.text.name + pad + u" " + box.text.title
                                          : box.text.name + u" " + pad + box.text.title + pad);
    }
}

TEST(ChartUpdate, an_older_chart_with_padded_titles_keeps_everyone_and_takes_the_new_layout)
{
    const std::string csv = "id,name,manager,title\n1,Ann Lee,,Director\n2,Bo,1,Head of Sales\n"
                            "3,Cy Long-Name,1,Clerk\n4,Di,2,\n";
    auto grid = importedChart(csv);
    auto fresh = importedChart(csv);
    writeTheOlderWay(*grid);
    // A box restyled and a note typed after the padded title, as users did.
    const ChartReading before = readChart(*grid, fixedWidthMetrics());
    const ChartBox& bo = *boxesByName(before).at("Bo");
    CellRecord& boCell = grid->at(bo.row, bo.textColumn);
    boCell.bold = 1;
    boCell.backColour = rgbColour(1, 2, 3);
    assignCellText(boCell, cellText(boCell) + u" ext. 12");

    auto updated = std::make_unique<TableGrid>();
    const ChartUpdateResult r =
        updateChart(*grid, csv, ChartListFormat::Csv, fixedWidthMetrics(), false, *updated);
    ASSERT_TRUE(r.applied());
    // The message is streamed only on failure, when the list does have a front.
    EXPECT_TRUE(r.report.joined.empty()) << r.report.joined.front();
    EXPECT_TRUE(r.report.left.empty());
    EXPECT_TRUE(r.report.moved.empty());
    EXPECT_TRUE(r.report.retitled.empty()) << r.report.retitled.front().from;

    // Every box is now as a fresh import writes it, Bo's look and note apart.
    const ChartReading after = readChart(*updated, fixedWidthMetrics());
    ASSERT_EQ(after.boxes.size(), 4u);
    for (const ChartBox& box : after.boxes) {
        const CellRecord& cell = updated->at(box.row, box.textColumn);
        const CellRecord& expected = fresh->at(box.row, box.textColumn);
        if (box.text.name == u"Bo") {
            // The padding is gone and the title has its own line, with the note still after it.
            EXPECT_EQ(cellText(cell), u"Bo\nHead of Sales ext. 12");
            EXPECT_EQ(cell.bold, 1);
            EXPECT_EQ(cell.backColour, rgbColour(1, 2, 3));
        } else {
            // Apart from Bo's, each text cell equals the one a fresh import of the same list
            // writes.
            EXPECT_TRUE(cell == expected) << utf16ToUtf8(box.text.name);
        }
    }
}

TEST(ChartUpdate, text_the_user_added_after_the_title_comes_back_where_it_was)
{
    const std::string csv = "id,name,manager,title\n1,Ann,,Director\n2,Bo,1,Sales\n3,Cy,1,\n";
    const struct {
        const char* name;
        const char16_t* typed; // after the box's own text
        std::string list;      // the list given to the update
        const char16_t* expected;
    } cases[] = {
        {"a line of its own", u"\next. 12", csv, u"Bo\nSales\next. 12"},
        {"on the title's line", u" (acting)", csv, u"Bo\nSales (acting)"},
        {"a line of its own under a new title", u"\next. 12",
         "id,name,manager,title\n1,Ann,,Director\n2,Bo,1,Export\n3,Cy,1,\n",
         u"Bo\nExport\next. 12"},
    };
    // Each case imports afresh, types after Bo's text and then updates with its own list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = importedChart(csv);
        const ChartBox& bo = *boxesByName(readChart(*grid, fixedWidthMetrics())).at("Bo");
        CellRecord& cell = grid->at(bo.row, bo.textColumn);
        assignCellText(cell, cellText(cell) + c.typed);
        auto updated = std::make_unique<TableGrid>();
        const ChartUpdateResult r =
            updateChart(*grid, c.list, ChartListFormat::Csv, fixedWidthMetrics(), false, *updated);
        ASSERT_TRUE(r.applied());
        const ChartBox& after = *boxesByName(readChart(*updated, fixedWidthMetrics())).at("Bo");
        EXPECT_EQ(cellText(updated->at(after.row, after.textColumn)), c.expected);
        // With the list unchanged, the typed text stays exactly where it was, so the whole table
        // comes out the same. The note is not taken for a new title either.
        if (c.list == csv) {
            EXPECT_TRUE(bytesOf(*updated) == bytesOf(*grid));
            EXPECT_TRUE(r.report.retitled.empty());
        }
    }
}

} // namespace
