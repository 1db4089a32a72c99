#include "chart_fixtures.h"

#include "document/chart_import.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

namespace {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // x1 <= x < x2, drawing coordinates

    int distanceTo(int x, int y) const
    {
        const int dx = x < x1 ? x1 - x : (x >= x2 ? x - (x2 - 1) : 0);
        const int dy = y < y1 ? y1 - y : (y >= y2 ? y - (y2 - 1) : 0);
        return std::max(dx, dy);
    }
};

// A box as the painter sees it: a master cell, the cells its spans cover, and its rectangle
// on the canvas. Spans are derived from the merge fields here, the way the painter does.
struct Box {
    int row = 0, column = 0, rows = 1, columns = 1;
    Rect rect;
    std::string text;
};

std::vector<Box> boxesOf(const TableGrid& g)
{
    std::vector<Box> boxes;
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const CellRecord& cell = g.at(r, c);
            if (cell.inTable != 1 || cell.merge != 0)
                continue;
            Box b{r, c, 1, 1, {}, utf16ToUtf8(cellText(cell))};
            while (c + b.columns < g.columns && g.at(r, c + b.columns).merge == MergedLeft)
                ++b.columns;
            while (r + b.rows < g.rows && g.at(r + b.rows, c).merge == MergedUp)
                ++b.rows;
            const int s = g.separation;
            const int dx = c * s + 2;
            const int dy = r * s + 2;
            b.rect = {cell.left + dx, cell.top + dy, cell.right + dx + (b.columns - 1) * s,
                      cell.bottom + dy + (b.rows - 1) * s};
            boxes.push_back(b);
        }
    }
    return boxes;
}

// The pixels of every connector line, as the painter draws them (end point excluded).
std::vector<std::vector<bool>> linePixels(const TableGrid& g)
{
    std::vector<std::vector<bool>> on(1122, std::vector<bool>(1122, false));
    const auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < 1122 && y < 1122)
            on[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    };
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const CellRecord& cell = g.at(r, c);
            const int dx = c * g.separation + 2;
            const int dy = r * g.separation + 2;
            if (cell.vertLineOn == 1) {
                EXPECT_EQ(cell.inTable, 0) << "a line in a table cell is never drawn";
                for (int y = cell.vertLineY1; y < cell.vertLineY2; ++y)
                    set(cell.vertLineX1 + dx, y + dy);
            }
            if (cell.horzLineOn == 1) {
                EXPECT_EQ(cell.inTable, 0);
                for (int x = cell.horzLineX1; x < cell.horzLineX2; ++x)
                    set(x + dx, cell.horzLineY1 + dy);
            }
        }
    }
    return on;
}

// Connected groups of line pixels (touching at a side or a corner), numbered from 1.
std::vector<std::vector<int>> lineGroups(const std::vector<std::vector<bool>>& on)
{
    std::vector<std::vector<int>> group(1122, std::vector<int>(1122, 0));
    int next = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < 1122; ++y) {
        for (int x = 0; x < 1122; ++x) {
            if (!on[y][x] || group[y][x] != 0)
                continue;
            group[y][x] = ++next;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (int ny = py - 1; ny <= py + 1; ++ny)
                    for (int nx = px - 1; nx <= px + 1; ++nx)
                        if (nx >= 0 && ny >= 0 && nx < 1122 && ny < 1122 && on[ny][nx] &&
                            group[ny][nx] == 0) {
                            group[ny][nx] = next;
                            stack.push_back({nx, ny});
                        }
            }
        }
    }
    return group;
}

// The line groups that reach a box: a line ends in the paper gap next to the box, or one
// pixel further where it starts below a box (a line can only start in a free cell).
std::vector<int> groupsAt(const Box& box, const std::vector<std::vector<int>>& group)
{
    std::vector<int> found;
    for (int y = std::max(0, box.rect.y1 - 2); y < std::min(1122, box.rect.y2 + 2); ++y)
        for (int x = std::max(0, box.rect.x1 - 2); x < std::min(1122, box.rect.x2 + 2); ++x)
            if (group[y][x] != 0 && box.rect.distanceTo(x, y) <= 2)
                found.push_back(group[y][x]);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

struct Imported {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    ChartImportResult result;
};

Imported importCsv(const std::string& csv, ChartTemplateRequest request = {})
{
    Imported out;
    UndoStore undo;
    out.result =
        importChart(csv, ChartListFormat::Csv, request, fixedWidthMetrics(), *out.grid, undo);
    return out;
}

std::vector<std::uint8_t> bytesOf(const TableGrid& grid)
{
    std::vector<std::uint8_t> out;
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

struct TreeCase {
    unsigned seed;
    int people;
    double topChance;
    int maxReports;
    int spread;
    bool sideBySideExpected;
};

class ImportedChartProperties : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ImportedChartProperties, every_box_is_placed_once_below_its_manager_and_joined_to_it)
{
    const TreeCase& tc = GetParam();
    const std::string csv =
        randomChartCsv(tc.seed, tc.people, tc.topChance, tc.maxReports, tc.spread);
    const Imported imported = importCsv(csv);
    ASSERT_FALSE(imported.result.refusal) << "seed " << tc.seed;
    const TableGrid& g = *imported.grid;
    const std::vector<Box> boxes = boxesOf(g);

    // Every table cell belongs to exactly one box.
    std::vector<int> owner(static_cast<std::size_t>(g.rows * g.columns), -1);
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int r = boxes[b].row; r < boxes[b].row + boxes[b].rows; ++r)
            for (int c = boxes[b].column; c < boxes[b].column + boxes[b].columns; ++c) {
                auto& o = owner[static_cast<std::size_t>(r * g.columns + c)];
                ASSERT_EQ(o, -1) << "boxes overlap at " << r << "," << c;
                o = static_cast<int>(b);
            }
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c)
            EXPECT_EQ(g.at(r, c).inTable == 1,
                      owner[static_cast<std::size_t>(r * g.columns + c)] >= 0);

    // Each person's box shows their name, and the title on a line of its own below it; the
    // text keeps clear of the box's sides (7 pixels a character in these checks), by the old
    // narrow margin only in a chart that fits no other way.
    const int margin = imported.result.spacing == ChartBoxSpacing::Ragged ? 2 : 4;
    std::map<int, int> boxOf; // person id -> box
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const std::string& t = boxes[b].text;
        ASSERT_EQ(t[0], 'P') << t;
        const int id = std::stoi(t.substr(1));
        const std::string name = "P" + std::to_string(id);
        const std::string title = "Head of T" + std::to_string(id);
        ASSERT_TRUE(t == name || t == name + "\n" + title) << t;
        ASSERT_FALSE(boxOf.count(id)) << "two boxes for " << name;
        boxOf[id] = static_cast<int>(b);
        const int textWidth = 7 * static_cast<int>(t == name ? name.size() : title.size());
        EXPECT_GE(boxes[b].rect.x2 - boxes[b].rect.x1 - 1 - textWidth, 2 * margin) << t;
    }
    ASSERT_EQ(boxOf.size(), static_cast<std::size_t>(tc.people));

    const auto groups = lineGroups(linePixels(g));
    std::map<int, std::vector<int>> reportsOf;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const std::string manager = line.substr(0, line.find(','));
        const int id = std::stoi(line.substr(line.find(",P") + 2));
        if (manager.empty())
            continue;
        const int m = std::stoi(manager);
        reportsOf[m].push_back(id);
        const Box& child = boxes[static_cast<std::size_t>(boxOf[id])];
        const Box& parent = boxes[static_cast<std::size_t>(boxOf[m])];
        EXPECT_GE(child.row, parent.row + parent.rows) << "P" << id << " under P" << m;

        const std::vector<int> atChild = groupsAt(child, groups);
        const std::vector<int> atParent = groupsAt(parent, groups);
        std::vector<int> shared;
        std::set_intersection(atChild.begin(), atChild.end(), atParent.begin(), atParent.end(),
                              std::back_inserter(shared));
        EXPECT_FALSE(shared.empty()) << "no line joins P" << id << " to P" << m;
    }

    // A manager whose reports stand side by side (each entered by a line from above, not
    // hanging in a list) is centred over them.
    const auto enteredFromAbove = [&](const Box& b) {
        for (int x = b.rect.x1; x < b.rect.x2; ++x)
            if (groups[static_cast<std::size_t>(b.rect.y1 - 1)][static_cast<std::size_t>(x)] != 0)
                return true;
        return false;
    };
    // The reports of one manager are boxes of one width, side by side or in a list, unless
    // the chart fits no template so.
    const bool evenWidths = imported.result.spacing != ChartBoxSpacing::Ragged;
    int centredManagers = 0;
    for (const auto& [m, ids] : reportsOf) {
        const Box& parent = boxes[static_cast<std::size_t>(boxOf[m])];
        std::vector<int> centres;
        bool sideBySide = true;
        for (int id : ids) {
            const Box& b = boxes[static_cast<std::size_t>(boxOf[id])];
            if (evenWidths) {
                EXPECT_EQ(b.columns, boxes[static_cast<std::size_t>(boxOf[ids.front()])].columns)
                    << "P" << id << " beside P" << ids.front();
            }
            sideBySide = sideBySide && enteredFromAbove(b);
            centres.push_back(b.rect.x1 + b.rect.x2);
        }
        if (!sideBySide || ids.size() < 2)
            continue;
        ++centredManagers;
        const int centre = parent.rect.x1 + parent.rect.x2;
        EXPECT_GE(centre, *std::min_element(centres.begin(), centres.end())) << "P" << m;
        EXPECT_LE(centre, *std::max_element(centres.begin(), centres.end())) << "P" << m;
    }
    if (tc.sideBySideExpected) {
        EXPECT_GT(centredManagers, 0) << "the case should have reports side by side";
    }

    // What is written loads back as the same table, and the same list gives the same bytes.
    const std::vector<std::uint8_t> bytes = bytesOf(g);
    auto loaded = std::make_unique<TableGrid>();
    UndoStore undo;
    ASSERT_TRUE(loadWorkFileBytes(bytes, WorkFileFormat::Current, *loaded, undo).accepted());
    EXPECT_EQ(bytesOf(*loaded), bytes);
    EXPECT_EQ(bytesOf(*importCsv(csv).grid), bytes);
}

// From one person to a wide chart that only fits with its leaves in lists, deep chains,
// several tops, and managers with both leaves and managers among their reports.
INSTANTIATE_TEST_SUITE_P(
    SeededTrees, ImportedChartProperties,
    ::testing::Values(TreeCase{1, 1, 0, 5, 1, false}, TreeCase{2, 2, 0, 5, 1, false},
                      TreeCase{3, 7, 0.3, 3, 1, false}, TreeCase{4, 12, 0.05, 6, 2, false},
                      TreeCase{8, 25, 0, 1, 1, false}, TreeCase{7, 40, 0.1, 4, 3, true},
                      TreeCase{11, 40, 0, 6, 3, true}, TreeCase{12, 50, 0, 10, 4, false},
                      TreeCase{13, 35, 0.05, 4, 1, true}, TreeCase{16, 30, 0, 3, 2, true},
                      TreeCase{17, 20, 0.02, 2, 1, true}));

TEST(ChartImport, a_chart_too_large_for_the_smallest_template_is_refused_and_the_grid_kept)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, TableTemplates[0]);
    assignCellText(grid->at(0, 0), u"kept");
    const std::string csv = randomChartCsv(42, 400, 0.0, 30);
    const ChartImportResult result =
        importChart(csv, ChartListFormat::Csv, {}, fixedWidthMetrics(), *grid, undo);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->kind, ChartRefusalKind::DoesNotFit);
    EXPECT_EQ(result.refusal->people, 400);
    EXPECT_GT(result.refusal->boxes, 0);
    EXPECT_LT(result.refusal->boxes, 400);
    EXPECT_EQ(result.refusal->templateCommandId, 3302); // Horizontal, 16 pixels
    EXPECT_EQ(cellText(grid->at(0, 0)), u"kept");
}

TEST(ChartImport, takes_the_largest_cell_size_that_fits_and_honours_a_forced_template)
{
    const std::string small = "id,name,manager\n1,Ann,\n2,Bo,1\n3,Cy,1\n";
    EXPECT_EQ(importCsv(small).result.tableTemplate.commandId, 3304); // Horizontal, 64 pixels
    EXPECT_EQ(importCsv(small, {.forced = templateByName("v24")}).result.tableTemplate.commandId,
              3310);
    EXPECT_EQ(
        importCsv(small, {.forced = std::nullopt, .vertical = true}).result.tableTemplate.commandId,
        3307);

    // Ten reports side by side are wider than every landscape page; stacked in one list they
    // fit 24-pixel cells, which is tried before any smaller cell size.
    std::string wide = "id,name,manager\n0,Boss,\n";
    for (int i = 1; i <= 10; ++i)
        wide += std::to_string(i) + ",Report number " + std::to_string(i) + ",0\n";
    const Imported stacked = importCsv(wide);
    ASSERT_FALSE(stacked.result.refusal);
    EXPECT_EQ(stacked.result.tableTemplate.commandId, 3309);
    const std::vector<Box> boxes = boxesOf(*stacked.grid);
    int columnsUsed = 0;
    for (const Box& b : boxes)
        columnsUsed = std::max(columnsUsed, b.column + b.columns);
    EXPECT_LE(columnsUsed, stacked.grid->columns);
    EXPECT_EQ(boxes[1].column, boxes[2].column) << "the reports hang in one list";
}

TEST(ChartImport, prefers_a_template_that_cuts_nobodys_name_then_the_largest)
{
    // At 7 pixels a character the widest box (a third of the page) holds 35 on 64-pixel cells,
    // 46 on 32-pixel cells and 48 on 16- and 24-pixel cells.
    const std::string name40(40, 'n');
    const std::string name60(60, 'n');
    const struct {
        const char* name;
        std::string list;
        int commandId;
        std::vector<bool> cut; // the warnings: true for a title, false for a name
    } cases[] = {
        {"every name whole on the largest", "id,name,manager\n1,Ann,\n2,Bo,1\n", 3304, {}},
        {"a name whole only on smaller cells",
         "id,name,manager\n1,Ann,\n2," + name40 + ",1\n",
         3303,
         {}},
        {"a title whole only on smaller cells",
         "id,name,manager,title\n1,Ann,,\n2,Bo,1," + name40 + "\n",
         3303,
         {}},
        {"a name cut everywhere, the title whole only on smaller cells: names before titles",
         "id,name,manager,title\n1," + name60 + ",,\n2,Bo,1," + name40 + "\n",
         3303,
         {false}},
        {"a title cut everywhere: the largest that cuts no name",
         "id,name,manager,title\n1," + name40 + ",," + name60 + "\n",
         3303,
         {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Imported imported = importCsv(c.list);
        ASSERT_FALSE(imported.result.refusal);
        EXPECT_EQ(imported.result.tableTemplate.commandId, c.commandId);
        std::vector<bool> cut;
        for (const ChartWarning& w : imported.result.warnings)
            cut.push_back(w.titleCut);
        EXPECT_EQ(cut, c.cut);
    }
}

TEST(ChartImport, boxes_are_merged_exactly_as_the_merge_commands_leave_them)
{
    const Imported imported =
        importCsv("id,name,manager,title,colour\n1,Ann Example,,Director,#102030\n",
                  {.forced = templateByName("h16")});
    ASSERT_FALSE(imported.result.refusal);
    const TableGrid& g = *imported.grid;
    const std::vector<Box> boxes = boxesOf(g);
    ASSERT_EQ(boxes.size(), 1u);
    const Box& b = boxes[0];
    ASSERT_EQ(b.rows, 2) << "a name and a title need two rows of 16 pixels";
    const CellRecord& master = g.at(b.row, b.column);
    EXPECT_EQ(master.right, g.at(b.row, b.column + b.columns - 1).right);
    EXPECT_EQ(master.bottom, g.at(b.row + 1, b.column).bottom);
    EXPECT_EQ(master.backColour, rgbColour(0x10, 0x20, 0x30));
    EXPECT_EQ(master.alignment, AlignCentred);
    // The second row's master was merged across first, then absorbed downwards.
    const CellRecord& second = g.at(b.row + 1, b.column);
    EXPECT_EQ(second.merge, MergedUp);
    EXPECT_EQ(second.right, master.right);
    for (int c = b.column + 1; c < b.column + b.columns; ++c) {
        EXPECT_EQ(g.at(b.row, c).merge, MergedLeft);
        EXPECT_EQ(g.at(b.row + 1, c).merge, MergedLeft);
    }
    for (const CellRecord* cell : {&master, &second})
        EXPECT_EQ(cell->marked, 0);
}

} // namespace

namespace {

// The table a user would draw for Ann with Bo and Cy below her on the Horizontal 64 pixels
// template, written field by field here with the numbers worked out by hand: the boxes four
// cells wide (a cell of room on each side of a name: 21 + 2 x 64 pixels need more than
// 2 x 65 - 2, and 4 is the widest box of 17 columns), the chart of 9 columns centred on the
// 17 below a free top row, two free rows between the levels.
std::unique_ptr<TableGrid> handDrawnChart()
{
    auto g = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*g, undo, *templateByName("h64"));
    const auto box = [&](int row, int column, const char16_t* text, Colour colour) {
        for (int c = column; c < column + 4; ++c) {
            g->at(row, c).inTable = 1;
            if (c > column)
                g->at(row, c).merge = MergedLeft;
        }
        CellRecord& master = g->at(row, column);
        master.right = 2 + (column + 4) * 64;
        assignCellText(master, text);
        master.alignment = AlignCentred;
        master.backColour = colour;
    };
    box(1, 6, u"Ann", rgbColour(176, 196, 222));
    box(4, 4, u"Bo", rgbColour(198, 224, 180));
    box(4, 9, u"Cy", rgbColour(198, 224, 180));
    // Down from Ann's centre (the gap left of column 8) through row 2; across row 3 from
    // Bo's centre (left of column 6) to Cy's (left of column 11); down from there into both.
    const auto down = [&](int row, int column, int x, int y1, int y2) {
        CellRecord& c = g->at(row, column);
        c.vertLineOn = 1;
        c.vertLineX1 = c.vertLineX2 = x;
        c.vertLineY1 = y1;
        c.vertLineY2 = y2;
    };
    down(2, 8, 513, 130, 195);
    down(3, 6, 385, 194, 259);
    down(3, 11, 705, 194, 259);
    CellRecord& bar = g->at(3, 6);
    bar.horzLineOn = 1;
    bar.horzLineX1 = 386;
    bar.horzLineX2 = 386 + 5 * 65;
    bar.horzLineY1 = bar.horzLineY2 = 193;
    return g;
}

TEST(ChartImport, a_small_chart_is_the_table_a_user_would_draw_by_hand)
{
    const Imported imported = importCsv("id,name,manager\n1,Ann,\n2,Bo,1\n3,Cy,1\n");
    ASSERT_FALSE(imported.result.refusal);
    EXPECT_EQ(imported.result.tableTemplate.commandId, 3304);
    const auto expected = handDrawnChart();
    for (int r = 0; r < expected->rows; ++r)
        for (int c = 0; c < expected->columns; ++c)
            EXPECT_EQ(imported.grid->at(r, c), expected->at(r, c)) << r << "," << c;
}

} // namespace
