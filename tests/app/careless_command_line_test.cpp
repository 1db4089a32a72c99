/*
 * Runs the command-line program on careless arguments, environment prefixes and output
 * redirections, and checks each run's exit code, a fragment of its standard error, and that the
 * work file, its renamed copy and a FIFO come through untouched. Cases run in order against the
 * same folder, so every case first removes the picture it might make. A second test checks how
 * wantsCommandLine tells an option from a work-file name that starts with a dash, which depends on
 * the current folder.
 */
#include "app/command_line.h"
#include "tests/app/command_line_runner.h"
#include "tests/app/table_fixture.h"

#include <QImageReader>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string fileBytes(const std::string& file)
{
    return readAll(file);
}

struct CarelessCase {
    const char* what;
    std::string arguments;
    std::string prefix;      // environment set before the program
    std::string outRedirect; // empty: standard output to a file
    int exitCode;
    const char* inErr; // expected in standard error, "" for nothing in particular
};

TEST_F(CommandLineTest, careless_command_lines_end_with_a_clear_outcome)
{
    const std::string table = path("t.qvtb");
    writeColouredTable(table, "h16", 2, 0x00FF00);
    const std::string tableBytes = fileBytes(table);
    const std::string picture = path("cut.png");
    const std::string fifo = path("fifo");
    // The FIFO must really exist as a special file for the "not a regular file" refusal to be
    // reached, so a failed mkfifo stops the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // The copy has a non-work-file extension, so naming it as both source and target reaches the
    // same-file refusal rather than the work-file-name refusal.
    fs::copy_file(table, path("table.dat"));

    const std::vector<CarelessCase> cases{
        {"a mistyped option", "--rendr '" + picture + "'", "", "", 1, "unknown option \"--rendr\""},
        {"an option with one dash", "-render '" + picture + "'", "", "", 1, "unknown option"},
        {"an option without its dash", "--exportcut '" + picture + "' '" + table + "'", "", "", 1,
         "unknown option"},
        {"the output name forgotten", "--render '" + table + "'", "", "", 1,
         "is a work file name (.qvtb)"},
        {"a work-file name in capitals", "--export-cut '" + path("T.QVTB") + "' '" + table + "'",
         "", "", 1, "is a work file name"},
        {"the table itself as the target",
         "--export-cut '" + path("table.dat") + "' '" + path("table.dat") + "'", "", "", 1,
         "is the work file being read"},
        {"a FIFO as the target", "--export-cut '" + fifo + "' '" + table + "'", "", "", 1,
         "fifo\" is not a regular file"},
        {"a stale display", "--export-cut '" + picture + "' '" + table + "'", "DISPLAY=:99", "", 0,
         ""},
        {"an empty platform name", "--export-cut '" + picture + "' '" + table + "'",
         "QT_QPA_PLATFORM=", "", 0, ""},
        {"the X11 platform without a display", "--render '" + picture + "' '" + table + "'",
         "DISPLAY=:99 QT_QPA_PLATFORM=xcb", "", 0, ""},
        {"a full standard output", "--info '" + table + "'", "", ">/dev/full", 1,
         "The standard output could not be written: Err:  28 "},
        {"a closed standard output", "--info '" + table + "'", "", ">&-", 1,
         "The standard output could not be written: Err:  9 "},
        {"a closed standard output for --version", "--version", "", ">&-", 1,
         "The standard output could not be written"},
        {"a closed standard output with nothing to print",
         "--convert '" + path("copy.qvtb") + "' '" + table + "'", "", ">&-", 0, ""},
    };
    for (const CarelessCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this removal, a picture left by an earlier successful case would hide a failing
        // case that wrote one.
        fs::remove(picture);
        const RunResult r = run(c.arguments, c.prefix, c.outRedirect);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // An empty inErr always matches, because find of an empty string returns 0.
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
        // Checked after every case, so the case that damaged the table is the one named by
        // SCOPED_TRACE.
        EXPECT_EQ(fileBytes(table), tableBytes) << "the work file is never touched";
        EXPECT_EQ(fileBytes(path("table.dat")), tableBytes);
        EXPECT_TRUE(fs::is_fifo(fifo));
        // A refused run must leave no picture. Successful runs that name the picture must leave a
        // readable image; runs that name no picture, such as --convert, skip this check.
        if (c.exitCode == 1) {
            EXPECT_FALSE(fs::exists(picture));
        } else if (c.arguments.find(picture) != std::string::npos) {
            EXPECT_TRUE(QImageReader(QString::fromStdString(picture)).canRead());
        }
    }
    // With standard output closed, the copy still went to its own file, not into the
    // stream's number.
    EXPECT_EQ(fileBytes(path("copy.qvtb")), tableBytes);
}

TEST_F(CommandLineTest, a_dash_name_that_exists_is_a_work_file_for_the_editor)
{
    const fs::path previous = fs::current_path();
    // wantsCommandLine looks up a dash name relative to the current folder, so the test moves
    // there and moves back at the end.
    fs::current_path(dir);
    EXPECT_TRUE(wantsCommandLine({"--render", "x.png"}));
    EXPECT_TRUE(wantsCommandLine({"-render", "x.png"}));
    // While no such file exists, a name starting with a dash counts as an option.
    EXPECT_TRUE(wantsCommandLine({"-odd table.qvtb"}));
    EXPECT_FALSE(wantsCommandLine({"plain.qvtb"}));
    EXPECT_FALSE(wantsCommandLine({}));
    // Once an empty file of that name exists, the same argument is a work file for the editor.
    std::ofstream("-odd table.qvtb") << "";
    EXPECT_FALSE(wantsCommandLine({"-odd table.qvtb"}));
    // The editor joins the arguments into one name, and so does the check.
    EXPECT_FALSE(wantsCommandLine({"-odd", "table.qvtb"}));
    fs::current_path(previous);
}

} // namespace
