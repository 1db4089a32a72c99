/*
 * Checks how photo references in chart lists become picture paths, and what import and export do
 * with them. resolveChartPhotos takes a ChartPhotoSource, which holds a folder for relative paths
 * and a readable callback, so these tests need no files. A path it cannot read is dropped with a
 * warning. The later tests add photos to random lists with withPhotos and import them with
 * anyPhoto. They then check the photo square's cells, and that exporting and importing again gives
 * the same work file bytes.
 */
#include "chart_fixtures.h"

#include "document/chart_csv_reader.h"
#include "document/chart_import.h"
#include "document/chart_list_export.h"
#include "document/chart_outline_reader.h"
#include "document/chart_photos.h"
#include "document/chart_reading.h"
#include "document/table_grid.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Pictures that "exist" for these tests: the document never opens a file itself.
ChartPhotoSource photosIn(std::set<std::string> present)
{
    ChartPhotoSource source;
    source.folder = "/lists";
    // The set moves into the lambda, so the source keeps it after this returns. Paths must match
    // exactly, letter case included.
    source.readable = [present = std::move(present)](const std::string& path) {
        return present.count(path) > 0;
    };
    return source;
}

ChartPhotoSource anyPhoto()
{
    ChartPhotoSource source;
    source.folder = "/lists";
    // Every path counts as readable, so only the layout decides where photos appear.
    source.readable = [](const std::string&) { return true; };
    return source;
}

struct ReaderCase {
    const char* name;
    std::string list;
    ChartListFormat format;
    std::vector<std::string> titles;
    std::vector<std::string> photos; // as resolved, empty when left out
    // The lines of the people whose photo could not be read, in warning order.
    std::vector<int> warningLines;
};

class ChartPhotoReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ChartPhotoReaders, read_resolve_and_warn)
{
    const ReaderCase& c = GetParam();
    ChartList list =
        c.format == ChartListFormat::Csv ? readChartCsv(c.list) : readChartOutline(c.list);
    ASSERT_FALSE(list.refusal);
    // Only /lists/ana.png and the two /pics files are readable, so any other resolved path warns.
    const auto warnings = resolveChartPhotos(
        list.people, photosIn({"/lists/ana.png", "/pics/bo.jpg", "/pics/cy.png"}));
    ASSERT_EQ(list.people.size(), c.photos.size());
    for (std::size_t i = 0; i < c.photos.size(); ++i) {
        EXPECT_EQ(list.people[i].title, c.titles[i]) << i;
        EXPECT_EQ(list.people[i].photo, c.photos[i]) << i;
    }
    std::vector<int> lines;
    for (const ChartWarning& w : warnings) {
        EXPECT_TRUE(w.photoUnreadable);
        EXPECT_FALSE(w.photo.empty());
        lines.push_back(w.line);
    }
    EXPECT_EQ(lines, c.warningLines);
}

const std::string LongPath = "/pics/" + std::string(280, 'x') + ".png";

INSTANTIATE_TEST_SUITE_P(
    Lists, ChartPhotoReaders,
    ::testing::Values(
        ReaderCase{"csv_relative_absolute_and_missing",
                   "name,Photo,title\nAna,ana.png,CEO\nBo,/pics/bo.jpg,\nCy,gone.png,\nDi,,\n",
                   ChartListFormat::Csv,
                   {"CEO", "", "", ""},
                   {"/lists/ana.png", "/pics/bo.jpg", "", ""},
                   {4}},
        ReaderCase{"csv_relative_upwards",
                   "name,photo\nCy,../pics/./cy.png\n",
                   ChartListFormat::Csv,
                   {""},
                   {"/pics/cy.png"},
                   {}},
        ReaderCase{"csv_path_too_long_for_a_cell",
                   "name,photo\nCy," + LongPath + "\n",
                   ChartListFormat::Csv,
                   {""},
                   {""},
                   {2}},
        ReaderCase{"outline_third_part",
                   "Ana - CEO - ana.png\n\tBo - VP - Sales\n\tCy - CTO - /pics/cy.png\n"
                   "\t\tDi - Dev - di.PNG\n",
                   ChartListFormat::Outline,
                   {"CEO", "VP - Sales", "CTO", "Dev"},
                   {"/lists/ana.png", "", "/pics/cy.png", ""},
                   {4}}),
    [](const auto& info) { return std::string(info.param.name); });

// A default source has no folder or callback, so there are no warnings and the photo stays empty.
TEST(ChartPhotos, without_a_source_the_photos_are_left_out_silently)
{
    ChartList list = readChartCsv("name,photo\nAna,ana.png\n");
    EXPECT_TRUE(resolveChartPhotos(list.people, {}).empty());
    EXPECT_TRUE(list.people.front().photo.empty());
}

// The seeded lists of the import's checks, every other person with a photo.
std::string withPhotos(const std::string& csv)
{
    // Adds a photo column: ",photo" on the header, "p<k>.png" on each odd data row k, and an empty
    // field on each even row. Rows 1, 3, 5 and so on therefore carry photos.
    std::string out;
    std::size_t start = 0;
    int line = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find('\n', start);
        const std::string row = csv.substr(start, end - start);
        out += row +
               (line == 0       ? ",photo"
                : line % 2 == 1 ? ",p" + std::to_string(line) + ".png"
                                : ",") +
               "\n";
        ++line;
        start = end + 1;
    }
    return out;
}

std::vector<std::uint8_t> bytesOf(const TableGrid& grid)
{
    std::vector<std::uint8_t> out;
    // writeWorkFile hands the file over in pieces, and joining them allows a byte-for-byte
    // comparison.
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

std::unique_ptr<TableGrid> imported(const std::string& list)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    const ChartImportResult result =
        importChart(list, ChartListFormat::Csv, {}, fixedWidthMetrics(), *grid, undo, anyPhoto());
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void. The grid is returned either way.
    EXPECT_FALSE(result.refusal) << list.substr(0, 200);
    return grid;
}

// The arguments for randomChartCsv, in its order. The first tree has a single person.
const struct {
    unsigned seed;
    int people;
    double topChance;
    int maxReports;
    int spread;
} Trees[] = {{1, 1, 0, 5, 1},      {3, 7, 0.3, 3, 1},    {4, 12, 0.05, 6, 2}, {7, 40, 0.1, 4, 3},
             {13, 35, 0.05, 4, 1}, {17, 20, 0.02, 2, 1}, {16, 30, 0, 3, 2},   {8, 25, 0, 1, 1}};

TEST(ChartPhotos, the_photo_square_is_inside_its_box_and_no_text_covers_it)
{
    for (const auto& t : Trees) {
        const std::string list =
            withPhotos(randomChartCsv(t.seed, t.people, t.topChance, t.maxReports, t.spread));
        SCOPED_TRACE("seed " + std::to_string(t.seed) + ": " + list.substr(0, 80));
        const auto grid = imported(list);
        const ChartReading chart = readChart(*grid, fixedWidthMetrics());
        ASSERT_EQ(chart.boxes.size(), static_cast<std::size_t>(t.people));
        int photos = 0;
        for (const ChartBox& box : chart.boxes) {
            const std::string name(box.text.name.begin(), box.text.name.end());
            // Takes the number after the name's first character as the id. The checks rely on it
            // matching the data row number that withPhotos used, so odd ids have photos.
            const int id = std::stoi(name.substr(1));
            if (id % 2 == 0) {
                EXPECT_EQ(box.photoColumns, 0) << name;
                continue;
            }
            ++photos;
            // The photo area is square in cells, with as many columns as the box has rows, and the
            // text starts right after it.
            ASSERT_EQ(box.photoColumns, box.rows) << name;
            EXPECT_EQ(box.textColumn, box.column + box.photoColumns);
            EXPECT_LT(box.photoColumns, box.columns);
            EXPECT_EQ(box.columns % 2, 0);
            const CellRecord& square = grid->at(box.row, box.column);
            // rfind from position 0 tests only for a prefix, since the stored picture text goes on
            // after "|".
            EXPECT_EQ(readText(square.picture).rfind("/lists/p" + std::to_string(id) + ".png|", 0),
                      0u);
            EXPECT_EQ(square.backColour, NoFillColour);
            // Every cell of the photo area lies in the table and holds no text, and every one
            // except the top-left cell is merged.
            for (int r = box.row; r < box.row + box.rows; ++r)
                for (int c = box.column; c < box.textColumn; ++c) {
                    const CellRecord& cell = grid->at(r, c);
                    EXPECT_EQ(cell.inTable, 1);
                    EXPECT_TRUE(cellTextView(cell).empty()) << r << "," << c;
                    if (r != box.row || c != box.column) {
                        EXPECT_NE(cell.merge, 0) << r << "," << c;
                    }
                }
            EXPECT_FALSE(cellTextView(grid->at(box.row, box.textColumn)).empty());
        }
        // With ids 1 to n and the odd ones photographed, the count is (n + 1) / 2, which is 4 for
        // the 7-person tree.
        EXPECT_EQ(photos, (t.people + 1) / 2);
    }
}

TEST(ChartPhotos, importing_the_export_of_a_chart_with_photos_gives_the_same_work_file)
{
    for (const auto& t : Trees) {
        const std::string list =
            withPhotos(randomChartCsv(t.seed, t.people, t.topChance, t.maxReports, t.spread));
        SCOPED_TRACE("seed " + std::to_string(t.seed) + ": " + list.substr(0, 80));
        const auto first = imported(list);
        const std::string csv =
            chartListFor(*first, readChart(*first, fixedWidthMetrics()), fixedWidthMetrics());
        // The export writes colour and photo columns, giving photos as their resolved absolute
        // paths.
        EXPECT_NE(csv.find("id,name,manager,title,colour,photo\n"), std::string::npos);
        EXPECT_NE(csv.find(",/lists/p1.png\n"), std::string::npos) << csv;
        const auto second = imported(csv);
        // Identical bytes after the round trip mean the exported paths resolve back to the same
        // pictures and layout.
        EXPECT_TRUE(bytesOf(*first) == bytesOf(*second)) << csv;
    }
}

} // namespace
