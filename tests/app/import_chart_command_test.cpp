/*
 * Tests the command-line chart import by calling runImportChartCommand with temporary files as its
 * output and error streams, then checking the exit code, the text of each stream and the file left
 * at the target. The fixture makes a per-process folder, points CUADRIVISTA_CONFIG_DIR at it and
 * selects English, so messages can be compared word for word. Refused lists must write nothing,
 * and a chart too large for its template must leave an existing target untouched. An accepted
 * chart is loaded back with loadWorkFile and painted so that its boxes and lines can be checked
 * pixel by pixel. A separate test lays out each imported box's text with the painter's own line
 * breaking.
 */
#include "app/import_chart_command.h"

#include "app/chart_text_metrics.h"
#include "app/work_file_commands.h"
#include "document/chart_import.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "i18n/message_catalog.h"
#include "platform/raster.h"
#include "render/cell_font.h"
#include "render/cell_text.h"
#include "render/table_painter.h"
#include "render/text_layout.h"
#include "tests/support/recording_messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// What one run of the command produced; exitCode stays -1 until the command returns.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A stream that has been written to sits at its end, so it is rewound before reading. The whole
// stream is read in 4096-byte chunks and then closed, so each FILE is used up by exactly one call.
std::string readStream(std::FILE* f)
{
    std::rewind(f);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

class ImportChartCommand : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
        setCurrentLanguage(English);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes the bytes unchanged, in binary mode, and returns the path. The temporary ofstream
    // closes at the end of the statement, so the file is complete before the command reads it.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // Arguments are taken by value so that "--import-chart" can be put in front without touching
    // the caller's vector.
    Outcome run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "--import-chart");
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Outcome o;
        o.exitCode = runImportChartCommand(arguments, out, err);
        o.out = readStream(out);
        o.err = readStream(err);
        return o;
    }

    std::filesystem::path dir;
};

// Builds an outline of exactly `people` lines: "Top" followed by people-1 lines indented one tab
// under it. For example, outlineOf(3) gives "Top", "\tPerson 1" and "\tPerson 2".
std::string outlineOf(int people)
{
    std::string text = "Top\n";
    for (int i = 1; i < people; ++i)
        text += "\tPerson " + std::to_string(i) + "\n";
    return text;
}

TEST_F(ImportChartCommand, refuses_bad_lists_naming_the_line_and_writes_nothing)
{
    struct Case {
        const char* file;
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty.csv", "", "The list is empty: there is nobody to put in the chart."},
        {"header.csv", "id,name,manager\r\n\r\n",
         "The list is empty: there is nobody to put in the chart."},
        {"blank.txt", "\n  \n\t\n", "The list is empty: there is nobody to put in the chart."},
        {"noname.csv", "id,person,manager\n1,Ann,\n", "Line 1: the header has no \"name\" column."},
        {"emptyname.csv", "id,name,manager\n1,Ann,\n2, ,1\n", "Line 3: the name is empty."},
        {"twice.csv", "id,name,manager\n7,Ann,\n8,Bo,7\n7,Cy,8\n",
         "Line 4: the id \"7\" is already used by another person."},
        {"unknown.csv", "name,id,manager\nAnn,1,\nBo,2,9\n",
         "Line 3: the manager \"9\" is not in the list."},
        {"circle.csv", "id,name,manager\n1,Ann,\n2,Bo,4\n3,Cy,2\n4,Di,3\n",
         "Line 3: these people manage each other in a circle: Bo → Di → Cy → Bo."},
        {"self.csv", "id,name,manager\n1,Ann,1\n",
         "Line 2: these people manage each other in a circle: Ann → Ann."},
        {"quote.csv", "id,name\n1,Ann\n2,\"Bo\n3,Cy\n", "Line 3: a quoted field is never closed."},
        {"deep.txt", "Ann\n\tBo\n\t\t\tCy\n",
         "Line 3: indented more than one level deeper than the line before."},
        {"first.txt", "  Ann\n",
         "Line 1: indented more than one level deeper than the line before."},
        {"uneven.txt", "Ann\n    Bo\n      Cy\n",
         "Line 3: the indentation is not a whole number of levels."},
        {"many.txt", outlineOf(2001), "Line 2001: the list has more than 2,000 people."},
        {"huge.csv", "id,name\n" + std::string(1024 * 1024, ' '),
         "The list is larger than 1 MiB and was not read."},
    };
    // Every case uses the same target path, so the final check also shows that no earlier case
    // left a file there.
    for (const Case& c : cases) {
        const std::string list = write(c.file, c.bytes);
        const std::string target = (dir / "out.qvtb").string();
        const Outcome o = run({list, target});
        EXPECT_EQ(o.exitCode, 1) << c.file;
        EXPECT_EQ(o.err, c.message + "\n") << c.file;
        EXPECT_EQ(o.out, "") << c.file;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.file;
    }
}

TEST_F(ImportChartCommand, a_chart_too_large_keeps_the_previous_file_and_says_what_fits)
{
    // The target already exists with known bytes, and after the refusal it must still hold exactly
    // them.
    const std::string target = write("kept.qvtb", "previous bytes");
    const Outcome o = run({write("big.txt", outlineOf(300)), target, "--template", "h64"});
    EXPECT_EQ(o.exitCode, 1);
    // rfind(prefix, 0) == 0 checks only the start of the message, leaving open the number of boxes
    // the template holds.
    EXPECT_EQ(o.err.rfind("The chart has 300 people; Horizontal 64 pixels holds only ", 0), 0u)
        << o.err;
    EXPECT_NE(o.err.find(" of its boxes.\n"), std::string::npos);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous bytes");
}

TEST_F(ImportChartCommand, a_missing_list_or_a_bad_template_is_refused)
{
    // For a path that does not exist, the second line gives errno 2 with the system's text for it.
    const Outcome missing = run({(dir / "none.csv").string(), (dir / "o.qvtb").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "The list " + (dir / "none.csv").string() +
                               " cannot be read.\nErr:  2 No such file or directory\n");
    // A directory with a .csv name must be refused as not a regular file rather than being read.
    std::filesystem::create_directory(dir / "folder.csv");
    const Outcome folder = run({(dir / "folder.csv").string(), (dir / "o.qvtb").string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.err.find("folder.csv\" is not a regular file"), std::string::npos)
        << folder.err;
    // The layout test below uses h16, h24, h32 and h64; h20 must be refused as unknown, and no
    // output file may appear.
    const Outcome badTemplate =
        run({write("a.csv", "name\nAnn\n"), (dir / "o.qvtb").string(), "--template", "h20"});
    EXPECT_EQ(badTemplate.exitCode, 1);
    EXPECT_NE(badTemplate.err.find("unknown template \"h20\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "o.qvtb"));
}

TEST_F(ImportChartCommand, saves_a_chart_that_loads_and_paints_with_boxes_and_lines)
{
    const std::string target = (dir / "chart.qvtb").string();
    // Ann has no manager and is coloured red, and Bo and Cy both report to her, giving one box
    // above two.
    const Outcome o = run({write("team.csv", "id,name,manager,colour\n1,Ann,,#FF0000\n2,Bo,1,\n"
                                             "3,Cy,1,\n"),
                           target});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Without --template, this list is placed on Horizontal 64 pixels, as the report states.
    EXPECT_EQ(o.out, "3 people imported; chart saved as " + target + " (Horizontal 64 pixels).\n");
    EXPECT_EQ(o.err, "");

    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    RecordingMessages messages;
    ASSERT_EQ(loadWorkFile(target, *grid, undo, messages), 1);
    Raster raster = createRaster(1122, 1122);
    clearRaster(raster, White);
    PainterState painter;
    // Nothing must be reported while painting; any message would show up in messages.shown.
    paintTable(raster, *grid, grid->columns, grid->rows, 2, 2, grid->lineColour, painter, messages);
    EXPECT_TRUE(messages.shown.empty());

    // Ann's box is the only red one; below its centre runs a black line down to the others.
    int annRow = -1, annColumn = -1;
    // Searches row by row for the first red cell: the break leaves the column loop, and the annRow
    // test stops the row loop.
    for (int r = 0; r < grid->rows && annRow < 0; ++r)
        for (int c = 0; c < grid->columns; ++c)
            if (grid->at(r, c).backColour == rgbColour(255, 0, 0)) {
                annRow = r;
                annColumn = c;
                break;
            }
    ASSERT_GE(annRow, 0);
    const CellRecord& ann = grid->at(annRow, annColumn);
    // Pixel positions are the cell's left and top plus the 2 given to paintTable plus Ann's column
    // or row index.
    const int dx = annColumn + 2;
    const int dy = annRow + 2;
    EXPECT_EQ(pixelAt(raster, ann.left + dx + 3, ann.top + dy + 3), rgbColour(255, 0, 0));
    // Counts how many cell columns Ann's box spans. For example, left 0, right 129 and cellWidth
    // 64 give 130 / 65 + 1 = 3.
    const int columns = (ann.right - ann.left + 1) / (grid->cellWidth + 1) + 1;
    // Steps to the middle spanned column and back one pixel. With 3 columns, that is 1 * 65 - 1 =
    // 64 pixels past the box's left edge.
    const int centreX = ann.left + dx + (columns / 2) * (grid->cellWidth + 1) - 1;
    const int below = ann.bottom + dy + 5;
    EXPECT_EQ(pixelAt(raster, centreX, below), Black);
    // Both neighbours are not black, so the line is exactly one pixel wide.
    EXPECT_NE(pixelAt(raster, centreX - 1, below), Black) << "one pixel wide, in the gap";
    EXPECT_NE(pixelAt(raster, centreX + 1, below), Black);
}

TEST_F(ImportChartCommand, a_name_too_long_for_a_box_is_shortened_with_a_warning)
{
    // The name has 200 characters, but the warning quotes only the first 80, followed by an
    // ellipsis.
    const std::string longName(200, 'W');
    const std::string target = (dir / "long.qvtb").string();
    const Outcome o = run({write("long.txt", "Ann\n\t" + longName + "\n"), target});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "Line 2: \"" + std::string(80, 'W') +
                         "…\" is too long for a box and was shortened.\n")
        << "the message quotes only the start of a long name";
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    RecordingMessages messages;
    ASSERT_EQ(loadWorkFile(target, *grid, undo, messages), 1);
    bool cut = false;
    for (int r = 0; r < grid->rows; ++r)
        for (int c = 0; c < grid->columns; ++c) {
            const std::u16string text = cellText(grid->at(r, c));
            // Only the shortened name starts with W and has more than one character. It must end
            // in U+2026 and be shorter than the 200 characters given.
            if (text.size() > 1 && text[0] == u'W') {
                EXPECT_EQ(text.back(), u'\u2026');
                EXPECT_LT(text.size(), 200u);
                cut = true;
            }
        }
    EXPECT_TRUE(cut);
}

TEST_F(ImportChartCommand, speaks_the_configured_language)
{
    setCurrentLanguage(German);
    const Outcome o =
        run({write("x.csv", "id,name,manager\n1,Ann,5\n"), (dir / "x.qvtb").string()});
    EXPECT_EQ(o.err, "Zeile 2: Der Vorgesetzte „5“ steht nicht in der Liste.\n");
}

// In the table's font, the name and the title each fill one line of the painter's layout (the
// title after a line break, where the painter starts a line of its own), whatever their
// lengths and the cell size, with room to spare on both sides of the box.
TEST(ImportedBoxText, the_name_and_the_title_each_fit_one_line_of_the_painters_layout)
{
    const std::vector<std::pair<std::string, std::string>> people = {
        {"Al", "CEO"},
        {"Al", "Head of Global Strategy"},
        {"Maximilian Alexander Schmidt", "VP"},
        {"Ana María López", "Key Accounts"},
        {"Bo", "A"},
        {"Zoë Ng", "Chief Technology Officer"},
    };
    // One font and one measurer serve every template and person, so all widths below are measured
    // the same way.
    const auto font = makeCellFont("Times New Roman", 10, 0, AlignCentred, 0);
    const RasterTextMeasure measure(*font);
    for (const char* name : {"h16", "h24", "h32", "h64"}) {
        for (const auto& [person, title] : people) {
            auto grid = std::make_unique<TableGrid>();
            UndoStore undo;
            // Each pass imports a single-person list with the named template given as .forced,
            // using the default text metrics.
            const ChartImportResult result = importChart(
                "name,title\n" + person + "," + title + "\n", ChartListFormat::Csv,
                {.forced = templateByName(name)}, defaultCellTextMetrics(), *grid, undo);
            ASSERT_FALSE(result.refusal) << name << " " << person;
            for (int r = 0; r < grid->rows; ++r)
                for (int c = 0; c < grid->columns; ++c) {
                    const CellRecord& cell = grid->at(r, c);
                    // Only the first cell of each table box is checked; cells outside the table,
                    // or merged into another cell, are skipped.
                    if (cell.inTable != 1 || cell.merge != 0)
                        continue;
                    int across = 0;
                    // Counts the cells to the right that are merged left into this one, so across
                    // is the number of extra columns the box spans.
                    while (grid->at(r, c + across + 1).merge == MergedLeft)
                        ++across;
                    // The box's usable width is its span plus across, minus 1. For example, left
                    // 0, right 129 and across 1 give 129.
                    const int area = cell.right - cell.left + across - 1;
                    const std::u16string text = cellText(cell);
                    const std::size_t lineBreak = text.find(u'\n');
                    ASSERT_NE(lineBreak, std::u16string::npos) << name << " " << person;
                    const std::u16string lines[] = {text.substr(0, lineBreak),
                                                    text.substr(lineBreak + 1)};
                    EXPECT_EQ(utf16ToUtf8(lines[0]), person) << name;
                    EXPECT_EQ(utf16ToUtf8(lines[1]), title) << name << " " << person;
                    for (const std::u16string& line : lines) {
                        // breakCellText breaks a line at the given width; a first line as long as
                        // the whole string means the text was not wrapped.
                        const LineTable broken = breakCellText(line, area, measure);
                        EXPECT_EQ(broken[0].length, static_cast<int>(line.size()))
                            << name << " " << utf16ToUtf8(line);
                        // Besides fitting, the text must leave at least 4 pixels free on each
                        // side.
                        EXPECT_LE(measure.width(line) + 2 * 4, area)
                            << name << " " << utf16ToUtf8(line);
                    }
                }
        }
    }
}

} // namespace
