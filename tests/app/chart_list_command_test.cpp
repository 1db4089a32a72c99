#include "command_line_runner.h"

#include "document/chart_commands.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class ChartListCommands : public CommandLineTest {
  protected:
    std::string quoted(const std::string& name) const { return "'" + path(name) + "'"; }

    void writeGrid(const std::string& name, const TableGrid& grid) const
    {
        std::ofstream out(path(name), std::ios::binary);
        writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
            out.write(reinterpret_cast<const char*>(piece.data()),
                      static_cast<std::streamsize>(piece.size()));
        });
    }
};

TEST_F(ChartListCommands, importing_the_exported_list_gives_the_same_work_file)
{
    for (const std::string list : {"team_40.csv", "institute_outline.txt"}) {
        SCOPED_TRACE(list);
        ASSERT_EQ(run("--import-chart '" EXAMPLES_DIR "/" + list + "' " + quoted("a.qvtb")).exitCode,
                  0);
        const RunResult exported = run("--export-list " + quoted("a.qvtb") + " " + quoted("a.csv"));
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        EXPECT_NE(exported.out.find("people written to " + path("a.csv")), std::string::npos)
            << exported.out;
        ASSERT_EQ(run("--import-chart " + quoted("a.csv") + " " + quoted("b.qvtb")).exitCode, 0);
        EXPECT_TRUE(readAll(path("a.qvtb")) == readAll(path("b.qvtb")));
        ASSERT_EQ(run("--export-list " + quoted("b.qvtb") + " " + quoted("b.csv")).exitCode, 0);
        EXPECT_EQ(readAll(path("a.csv")), readAll(path("b.csv")));
    }
}

TEST_F(ChartListCommands, export_refusals_write_nothing)
{
    ASSERT_EQ(run("--new h16 " + quoted("empty.qvtb")).exitCode, 0);
    ASSERT_EQ(run("--import-chart '" EXAMPLES_DIR "/team_40.csv' " + quoted("team.qvtb")).exitCode,
              0);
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
        const std::string before = c.untouched.empty() ? "" : readAll(path(c.untouched));
        const RunResult r = run("--export-list " + c.arguments);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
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
    createTable(*grid, undo, *templateByName("h64"));
    const auto line = [&](int r1, int c1, int r2, int c2) {
        toggleSelection(*grid, r1, c1);
        toggleSelection(*grid, r2, c2);
        createLine(*grid, undo);
    };
    line(2, 2, 2, 6);
    line(3, 4, 4, 4);
    for (const auto& [r, c, name] : {std::tuple{2, 1, u"Ann"}, std::tuple{2, 4, u"Bo"},
                                     std::tuple{2, 7, u"Cy"}, std::tuple{5, 4, u"Di"}}) {
        toggleSelection(*grid, r, c);
        createTableCells(*grid, undo);
        assignCellText(grid->at(r, c), name);
    }
    writeGrid("drawn.qvtb", *grid);
    setLanguage(3);
    const RunResult r = run("--export-list " + quoted("drawn.qvtb") + " " + quoted("out.csv"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("ambiguë"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ligne 3, colonne 2, ligne 3, colonne 5, ligne 3, colonne 8"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readAll(path("out.csv")), "id,name,manager,title,colour\n1,Ann,,,#FFFFFF\n"
                                        "2,Bo,,,#FFFFFF\n3,Di,2,,#FFFFFF\n4,Cy,,,#FFFFFF\n");
}

} // namespace
