/*
 * Drives the built program end to end on charts: importing lists with photos, exporting a chart
 * back to a list, reporting boxes joined ambiguously, and updating a chart from a changed list.
 * The fixture reads and writes work files directly through the document library. This lets a test
 * restyle boxes or draw notes between two command runs, then compare cells, bytes or the printed
 * report. Every run starts a fresh process with the fixture's temporary settings folder. The runs
 * inside a test depend on their order, because each one reads files that an earlier one wrote.
 */
#include "command_line_runner.h"

#include "document/cell_record.h"
#include "document/chart_commands.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

class ChartListCommands : public CommandLineTest {
  protected:
    // Single quotes keep a path that contains blanks as one shell word in the command that run
    // builds.
    std::string quoted(const std::string& name) const { return "'" + path(name) + "'"; }

    // Loads the bytes as the current format and records a failure, without stopping the test, if
    // the load is not accepted. The undo store is thrown away and only the grid is returned.
    std::unique_ptr<TableGrid> readGrid(const std::string& name) const
    {
        const std::string bytes = readAll(path(name));
        auto grid = std::make_unique<TableGrid>();
        UndoStore undo;
        EXPECT_TRUE(loadWorkFileBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                bytes.size()),
                                      WorkFileFormat::Current, *grid, undo)
                        .accepted());
        return grid;
    }

    // The master cell of the box whose text starts with name (after the padding).
    static CellRecord* boxOf(TableGrid& grid, const std::u16string& name)
    {
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns; ++c) {
                CellRecord& cell = grid.at(r, c);
                std::u16string text = cellText(cell);
                // Drops the leading no-break spaces that boxes are padded with, so that a name
                // prefix can match. A text made only of padding becomes empty, because find
                // returns npos and erase removes everything.
                text.erase(0, text.find_first_not_of(u'\u00A0'));
                // inTable 1 with merge 0 picks the first cell of a box. Cells that carry a merge
                // value, such as the MergedLeft used below, are skipped, so each box is found
                // once.
                if (cell.inTable == 1 && cell.merge == 0 && text.starts_with(name))
                    return &cell;
            }
        return nullptr;
    }

    // Turns the free cell at (row, column) into a box holding text, as a note drawn by hand.
    static void addNote(TableGrid& grid, int row, int column, std::u16string_view text)
    {
        UndoStore undo;
        // An ASSERT inside a void helper only returns from the helper. The caller's test goes on,
        // with the failure recorded.
        ASSERT_EQ(grid.at(row, column).inTable, 0);
        // Selects just this one cell, so the new box is one cell wide.
        toggleSelection(grid, row, column);
        createTableCells(grid, undo);
        assignCellText(grid.at(row, column), text);
    }

    void writeGrid(const std::string& name, const TableGrid& grid) const
    {
        std::ofstream out(path(name), std::ios::binary);
        // The writer hands over the file in pieces, and each is appended in order. The file is
        // complete once out closes at the end of the function.
        writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
            out.write(reinterpret_cast<const char*>(piece.data()),
                      static_cast<std::streamsize>(piece.size()));
        });
    }
};

// A real picture beside the list becomes the photo cell of its box (path and the colour it
// hides, as the picture tool writes it); a missing one is a warning and a box without photo;
// the export gives the photo back as an absolute path.
TEST_F(ChartListCommands, photos_beside_the_list_go_into_their_boxes_and_come_back_out)
{
    // A 4 by 4 picture is enough for the import to find a real image file beside the list.
    QImage face(4, 4, QImage::Format_RGB32);
    face.fill(Qt::blue);
    ASSERT_TRUE(face.save(QString::fromStdString(path("face.png"))));
    // The photo column gives bare file names, which the import looks for beside the list file.
    std::ofstream(path("team.csv"), std::ios::binary)
        << "id,name,manager,title,photo\n1,Ana Ruiz,,Director,face.png\n"
           "2,Luis Pardo,1,Sales,missing.png\n";
    const RunResult imported = run("--import-chart " + quoted("team.csv") + " " + quoted("t.qvtb"));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // Only the missing picture is warned about, and the import still succeeds.
    EXPECT_NE(imported.err.find("missing.png"), std::string::npos) << imported.err;
    EXPECT_EQ(imported.err.find("face.png"), std::string::npos) << imported.err;

    const auto grid = readGrid("t.qvtb");
    int photos = 0;
    for (int r = 0; r < grid->rows; ++r)
        for (int c = 0; c < grid->columns; ++c) {
            // The picture field holds text, and data() reads it up to its first zero.
            const std::string picture = grid->at(r, c).picture.data();
            if (picture.empty())
                continue;
            ++photos;
            // The part before the first '|' must be the absolute path of the picture. What follows
            // it is not checked here.
            EXPECT_EQ(picture.substr(0, picture.find('|')), path("face.png"));
            // The box that has a photo keeps no fill colour.
            EXPECT_EQ(grid->at(r, c).backColour, NoFillColour);
        }
    EXPECT_EQ(photos, 1);

    ASSERT_EQ(run("--export-list " + quoted("t.qvtb") + " " + quoted("back.csv")).exitCode, 0);
    const std::string back = readAll(path("back.csv"));
    // The list gave face.png as a relative name, but the export writes the absolute path. The
    // missing photo leaves the last column empty.
    EXPECT_NE(back.find("Ana Ruiz,,Director,," + path("face.png") + "\n"), std::string::npos)
        << back;
    EXPECT_NE(back.find("Luis Pardo,1,Sales,,\n"), std::string::npos) << back;
}

TEST_F(ChartListCommands, importing_the_exported_list_gives_the_same_work_file)
{
    // One CSV list and one outline. Each must reach a fixed point after a single export.
    for (const std::string list : {"team_40.csv", "institute_outline.txt"}) {
        SCOPED_TRACE(list);
        ASSERT_EQ(
            run("--import-chart '" EXAMPLES_DIR "/" + list + "' " + quoted("a.qvtb")).exitCode, 0);
        const RunResult exported = run("--export-list " + quoted("a.qvtb") + " " + quoted("a.csv"));
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        // A clean export prints nothing on err.
        EXPECT_EQ(exported.err, "");
        EXPECT_NE(exported.out.find("people written to " + path("a.csv")), std::string::npos)
            << exported.out;
        ASSERT_EQ(run("--import-chart " + quoted("a.csv") + " " + quoted("b.qvtb")).exitCode, 0);
        // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both whole work files.
        EXPECT_TRUE(readAll(path("a.qvtb")) == readAll(path("b.qvtb")));
        ASSERT_EQ(run("--export-list " + quoted("b.qvtb") + " " + quoted("b.csv")).exitCode, 0);
        EXPECT_EQ(readAll(path("a.csv")), readAll(path("b.csv")));
    }
}

TEST_F(ChartListCommands, export_refusals_write_nothing)
{
    // A new table has no boxes, which gives the first refusal.
    ASSERT_EQ(run("--new h16 " + quoted("empty.qvtb")).exitCode, 0);
    ASSERT_EQ(run("--import-chart '" EXAMPLES_DIR "/team_40.csv' " + quoted("team.qvtb")).exitCode,
              0);
    // This file has a work-file name but holds other text. The refusal must leave it with exactly
    // these bytes.
    std::ofstream(path("kept.qvtb")) << "not mine";
    const struct {
        const char* name;
        std::string arguments;
        std::string message;
        std::string untouched; // a file that must keep its bytes, or none
    } cases[] = {
        {"a table without boxes", quoted("empty.qvtb") + " " + quoted("out.csv"),
         "there is nobody to put in the list", ""},
        {"a work file as the list", quoted("team.qvtb") + " " + quoted("kept.qvtb"),
         "is a work file name (.qvtb); give the list another name", "kept.qvtb"},
        {"a missing work file", quoted("missing.qvtb") + " " + quoted("out.csv"), "missing.qvtb",
         ""},
        {"one argument", quoted("team.qvtb"), "--export-list takes a work file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bytes are read before each run, so the comparison catches any write made by that
        // run.
        const std::string before = c.untouched.empty() ? "" : readAll(path(c.untouched));
        const RunResult r = run("--export-list " + c.arguments);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // No case may create out.csv, whatever its arguments.
        EXPECT_FALSE(fs::exists(path("out.csv")));
        if (!c.untouched.empty())
            EXPECT_EQ(readAll(path(c.untouched)), before);
    }
}

TEST_F(ChartListCommands, boxes_joined_ambiguously_are_named_and_the_rest_is_written)
{
    // Three boxes in a row joined by one line across, and one hanging below the middle one.
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    // The h64 template gives the grid. Row and column numbers below are zero-based.
    createTable(*grid, undo, *templateByName("h64"));
    const auto line = [&](int r1, int c1, int r2, int c2) {
        toggleSelection(*grid, r1, c1);
        toggleSelection(*grid, r2, c2);
        createLine(*grid, undo);
    };
    // A line along row 2 from column 2 to column 6 passes Bo at column 4 and lies between Ann at
    // column 1 and Cy at column 7. Nothing in it says who manages whom.
    line(2, 2, 2, 6);
    // A vertical line from under Bo (row 3) down to row 4 ends above Di at row 5, which makes Bo
    // Di's manager.
    line(3, 4, 4, 4);
    for (const auto& [r, c, name] : {std::tuple{2, 1, u"Ann"}, std::tuple{2, 4, u"Bo"},
                                     std::tuple{2, 7, u"Cy"}, std::tuple{5, 4, u"Di"}}) {
        toggleSelection(*grid, r, c);
        createTableCells(*grid, undo);
        assignCellText(grid->at(r, c), name);
    }
    writeGrid("drawn.qvtb", *grid);
    // Language 3 gives the French texts that the expectations below are written in.
    setLanguage(3);
    const RunResult r = run("--export-list " + quoted("drawn.qvtb") + " " + quoted("out.csv"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("ambiguë"), std::string::npos) << r.err;
    // Positions are printed one-based, so Ann at row 2, column 1 becomes "ligne 3, colonne 2", and
    // likewise for Bo and Cy.
    EXPECT_NE(r.err.find("ligne 3, colonne 2, ligne 3, colonne 5, ligne 3, colonne 8"),
              std::string::npos)
        << r.err;
    // All four people are still written. Only Di gets a manager, id 2 for Bo, and Di is numbered
    // right after Bo, ahead of Cy.
    EXPECT_EQ(readAll(path("out.csv")), "id,name,manager,title,colour\n1,Ann,,,#FFFFFF\n"
                                        "2,Bo,,,#FFFFFF\n3,Di,2,,#FFFFFF\n4,Cy,,,#FFFFFF\n");
}

// As a new user would: import the example, restyle three boxes and type a note beside the
// chart and an extension after a title, change the list (two join, one leaves, one moves),
// update, and find every box's look where it was; then export the chart and import it back.
TEST_F(ChartListCommands, an_update_keeps_each_boxs_look_and_reports_the_four_changes)
{
    ASSERT_EQ(run("--import-chart '" EXAMPLES_DIR "/team_40.csv' " + quoted("team.qvtb")).exitCode,
              0);
    auto grid = readGrid("team.qvtb");
    // Three boxes of the example are picked by name. The assert below stops the test if any of
    // them is missing.
    CellRecord* elena = boxOf(*grid, u"Elena Marsh");
    CellRecord* tomas = boxOf(*grid, u"Tomas Vidal");
    CellRecord* ines = boxOf(*grid, u"Ines Okafor");
    ASSERT_TRUE(elena && tomas && ines);
    elena->backColour = rgbColour(10, 20, 30);
    elena->textColour = rgbColour(250, 250, 0);
    assignText(tomas->fontName, "Courier New");
    tomas->fontSize = 14;
    tomas->bold = 1;
    tomas->alignment = AlignLeft;
    assignText(ines->picture, "/photos/ines.png");
    // The extension goes after the name, so boxOf still finds Ines by the prefix.
    assignCellText(*ines, cellText(*ines) + u" ext. 2345");
    // The last row's first cell must be free; addNote asserts this.
    addNote(*grid, grid->rows - 1, 0, u"Draft");
    // Copies are taken because the pointers belong to this grid. After the update, the chart is
    // read again into a new grid.
    const CellRecord elenaBefore = *elena;
    const CellRecord tomasBefore = *tomas;
    const CellRecord inesBefore = *ines;
    writeGrid("team.qvtb", *grid);

    std::string list = readAll(EXAMPLES_DIR "/team_40.csv");
    // 26 characters are the leading "\n" plus the 25 of "11,Felix Braun,2,Partners". Removing the
    // newline before the line, not after it, leaves no blank line.
    list.replace(list.find("\n11,Felix Braun,2,Partners"), 26, "");                // leaves
    // The 21 characters cover exactly "8,Chloe Martin,2,East". Only the manager changes, from 2 to
    // 3.
    list.replace(list.find("8,Chloe Martin,2,East"), 21, "8,Chloe Martin,3,East"); // moves
    // These rows start on their own lines only if the example ends with a line end.
    list += "41,Zoe Quist,3,Intern\n42,Yan Falk,4,Analyst\n";                      // join
    std::ofstream(path("changed.csv")) << list;

    // Read before the dry run, to prove that the dry run writes nothing.
    const std::string before = readAll(path("team.qvtb"));
    const RunResult dry =
        run("--update-chart " + quoted("changed.csv") + " " + quoted("team.qvtb") + " --dry-run");
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(readAll(path("team.qvtb")), before);

    const RunResult r = run("--update-chart " + quoted("changed.csv") + " " + quoted("team.qvtb"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The report lists joins in list order, then the person who left, then the move.
    const std::string report = "Joined: Zoe Quist\nJoined: Yan Falk\nLeft: Felix Braun\n"
                               "Moved: Chloe Martin, from Tomas Vidal to Ines Okafor\n";
    EXPECT_EQ(dry.out, report + "Dry run: nothing was written.\n");
    // 41 people is the example's 40, minus one who left, plus two who joined.
    EXPECT_EQ(r.out, report + "Chart updated from " + path("changed.csv") +
                         ": 41 people (Horizontal 16 pixels).\n");

    auto updated = readGrid("team.qvtb");
    // Compares only the fields of a box's look. Text and position may change with the update.
    const auto look = [](const CellRecord& c) {
        return std::tuple(c.backColour, c.textColour, c.fontName, c.fontSize, c.bold, c.italic,
                          c.alignment, c.picture, c.icon);
    };
    const CellRecord* elenaAfter = boxOf(*updated, u"Elena Marsh");
    const CellRecord* tomasAfter = boxOf(*updated, u"Tomas Vidal");
    const CellRecord* inesAfter = boxOf(*updated, u"Ines Okafor");
    ASSERT_TRUE(elenaAfter && tomasAfter && inesAfter);
    EXPECT_EQ(look(*elenaAfter), look(elenaBefore));
    EXPECT_EQ(look(*tomasAfter), look(tomasBefore));
    EXPECT_EQ(look(*inesAfter), look(inesBefore));
    EXPECT_TRUE(cellText(*inesAfter).ends_with(u" ext. 2345"));
    // The note stands where it was, the newcomers have the look of their level.
    EXPECT_EQ(cellText(updated->at(updated->rows - 1, 0)), u"Draft");
    // The newcomer Zoe's fill must equal the fill of an existing box, Nadia Rossi's.
    EXPECT_EQ(boxOf(*updated, u"Zoe Quist")->backColour,
              boxOf(*updated, u"Nadia Rossi")->backColour);

    // An unchanged list leaves the updated chart as it is.
    const std::string once = readAll(path("team.qvtb"));
    const RunResult again =
        run("--update-chart " + quoted("changed.csv") + " " + quoted("team.qvtb"));
    // Only the first line of the second report is checked.
    EXPECT_EQ(again.out.substr(0, again.out.find('\n')), "No changes.");
    // An update with nothing to do must not rewrite the file at all.
    EXPECT_TRUE(readAll(path("team.qvtb")) == once);

    ASSERT_EQ(run("--export-list " + quoted("team.qvtb") + " " + quoted("back.csv")).exitCode, 0);
    const RunResult back = run("--import-chart " + quoted("back.csv") + " " + quoted("back.qvtb"));
    EXPECT_EQ(back.exitCode, 0);
    // The exported list imports as 42 entries, one more than the 41 people the update reported.
    EXPECT_NE(back.out.find("42 people imported"), std::string::npos) << back.out;
}

TEST_F(ChartListCommands, update_refusals_change_nothing_and_force_removes_what_is_in_the_way)
{
    std::ofstream(path("before.csv")) << "id,name,manager\n1,Ann,\n2,Bo,1\n";
    std::ofstream(path("after.csv")) << "id,name,manager\n1,Ann,\n2,Bo,1\n3,Cy,1\n";
    // Bo's manager 99 matches no id in the list.
    std::ofstream(path("bad.csv")) << "id,name,manager\n1,Ann,\n2,Bo,99\n";
    ASSERT_EQ(run("--import-chart " + quoted("before.csv") + " " + quoted("plain.qvtb")).exitCode,
              0);
    // Where the new chart puts Cy, a note drawn by hand is in its way.
    fs::copy_file(path("plain.qvtb"), path("probe.qvtb"));
    // Updating a throwaway copy shows where Cy's box will land.
    ASSERT_EQ(run("--update-chart " + quoted("after.csv") + " " + quoted("probe.qvtb")).exitCode,
              0);
    auto probe = readGrid("probe.qvtb");
    const CellRecord* cy = boxOf(*probe, u"Cy");
    ASSERT_TRUE(cy);
    // The chart as it was before the update; the note is drawn into it.
    auto blocked = readGrid("plain.qvtb");
    // A cell of Cy's new box that the chart before leaves free.
    int noteColumn = cy->column;
    // Walks right along Cy's new box while the next cell still belongs to the box (MergedLeft) and
    // the old chart uses the current cell. It stops at the first cell the old chart leaves free,
    // or at the box's last cell.
    while (probe->at(cy->row, noteColumn + 1).merge == MergedLeft &&
           blocked->at(cy->row, noteColumn).inTable != 0)
        ++noteColumn;
    // addNote asserts that the cell is free in the old chart. If the walk ends on a used cell, the
    // setup fails here.
    addNote(*blocked, cy->row, noteColumn, u"Legend");
    writeGrid("blocked.qvtb", *blocked);
    // One-based, as the messages print positions.
    const std::string where =
        "row " + std::to_string(cy->row + 1) + ", column " + std::to_string(noteColumn + 1);

    const struct {
        const char* name;
        std::string arguments;
        int exitCode;
        std::string message; // on err when refused, on out when done
        std::string file;    // the work file, and whether it must stay as it was
        bool unchanged;
    } cases[] = {
        {"a note in the way", quoted("after.csv") + " " + quoted("blocked.qvtb"), 1,
         "The new chart needs the cells of what was added by hand: the box \"Legend\" (" + where +
             ")",
         "blocked.qvtb", true},
        {"a list with a fault", quoted("bad.csv") + " " + quoted("plain.qvtb"), 1,
         "Line 3: the manager \"99\" is not in the list.", "plain.qvtb", true},
        {"a missing list", quoted("none.csv") + " " + quoted("plain.qvtb"), 1,
         "The list " + path("none.csv") + " cannot be read.", "plain.qvtb", true},
        {"the list as the work file", quoted("before.csv") + " " + quoted("before.csv"), 1, "",
         "before.csv", true},
        {"a dry run", quoted("after.csv") + " " + quoted("blocked.qvtb") + " --dry-run --force", 0,
         "Removed (in no list): the box \"Legend\" (" + where + ")", "blocked.qvtb", true},
        {"forced", quoted("after.csv") + " " + quoted("blocked.qvtb") + " --force", 0,
         "Joined: Cy\nRemoved (in no list): the box \"Legend\" (" + where + ")", "blocked.qvtb",
         false},
    };
    // The cases share blocked.qvtb and run in order. The refusals and the dry run must find it as
    // drawn, and only the last, forced case may rewrite it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = readAll(path(c.file));
        const RunResult r = run("--update-chart " + c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        // find with an empty message returns 0. The case that gives the list as the work file
        // therefore checks only the exit code and the list's bytes.
        EXPECT_NE((c.exitCode == 0 ? r.out : r.err).find(c.message), std::string::npos)
            << r.out << r.err;
        // Only the forced case expects the bytes to change, and then they must.
        EXPECT_EQ(readAll(path(c.file)) == before, c.unchanged);
    }
    auto forced = readGrid("blocked.qvtb");
    // After the forced update, Cy has a box and the note is gone.
    EXPECT_TRUE(boxOf(*forced, u"Cy"));
    EXPECT_FALSE(boxOf(*forced, u"Legend"));
}

} // namespace
