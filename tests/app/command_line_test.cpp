/*
 * Tests the command-line modes through whole process runs: creating, inspecting, converting,
 * exporting and rendering work files, the language of messages, and refusals of missing, malformed
 * or unwritable files. Two tests hold the command line to the editor's own code. --info must match
 * --convert and --export-cut in exit code and error text on every sample file, and --export-cut
 * and --render must give the same pixels as painting the loaded grid in-process. The last test
 * calls workFileFromArguments directly.
 */
#include "app/command_line.h"
#include "app/work_file_commands.h"
#include "document/cell_record.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "platform/settings_file.h"
#include "render/cut_export.h"
#include "render/table_painter.h"
#include "render/table_view.h"
#include "tests/app/command_line_runner.h"
#include "tests/support/recording_messages.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

TEST_F(CommandLineTest, help_and_version_succeed)
{
    const RunResult help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--export-cut"), std::string::npos);
    const RunResult version = run("--version");
    EXPECT_EQ(version.exitCode, 0);
    // rfind from position 0 checks that the version text starts with the program name.
    EXPECT_EQ(version.out.rfind("cuadrivista ", 0), 0u);
}

TEST_F(CommandLineTest, new_info_convert_and_export_work_together)
{
    const std::string table = path("new table.qvtb");
    const RunResult created = run("--new h16 '" + table + "'");
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // One 1345-byte record per cell: 46 rows by 65 columns is 2990 records, or 4,021,550 bytes.
    EXPECT_EQ(std::filesystem::file_size(table), 46u * 65u * 1345u);

    const RunResult info = run("--info '" + table + "'");
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out, "Width : 16 Height : 16 Rows : 46 Columns : 65 Separation : 1\n");

    const std::string converted = path("converted.qvtb");
    EXPECT_EQ(run("--convert '" + converted + "' '" + table + "'").exitCode, 0);
    EXPECT_EQ(std::filesystem::file_size(converted), 46u * 65u * 1345u);

    // The upper-case .BMP extension still gives the bitmap export, as its message shows.
    const RunResult bitmap = run("--export-cut '" + path("cut.BMP") + "' '" + table + "'");
    EXPECT_EQ(bitmap.exitCode, 0) << bitmap.err;
    EXPECT_EQ(bitmap.out, "Exported to cut bitmap ..\nSaved as " + path("cut.BMP") + "\n");
    EXPECT_EQ(QImageReader(QString::fromStdString(path("cut.BMP"))).size(), QSize(1104, 781));

    const RunResult png = run("--export-cut '" + path("cut.png") + "' '" + table + "'");
    EXPECT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(png.out, "Exported to PNG cut\nSaved as " + path("cut.png") + "\n");
    QImageReader reader(QString::fromStdString(path("cut.png")));
    EXPECT_EQ(reader.format(), "png");
}

TEST_F(CommandLineTest, render_saves_the_whole_canvas_of_a_new_or_loaded_table)
{
    const RunResult fresh = run("--render '" + path("new.png") + "'");
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    QImage canvas(QString::fromStdString(path("new.png")));
    // With no table argument a new table is painted, on a canvas 1122 pixels square.
    ASSERT_EQ(canvas.size(), QSize(1122, 1122));
    // A new Horizontal 32 pixels table: squared paper from (4, 4), the frame at x = 1.
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(1, 1000), QColor(Qt::black));

    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new v16 '" + table + "'").exitCode, 0);
    EXPECT_EQ(run("--render '" + path("v.bmp") + "' '" + table + "'").exitCode, 0);
    EXPECT_EQ(QImageReader(QString::fromStdString(path("v.bmp"))).size(), QSize(1122, 1122));
    EXPECT_EQ(run("--render '" + path("x.png") + "' '" + path("missing.qvtb") + "'").exitCode, 1);
}

TEST_F(CommandLineTest, messages_follow_the_configured_language)
{
    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new v64 '" + table + "'").exitCode, 0);
    // Rewrites the settings between runs. Language 1 gives the Spanish texts below.
    setLanguage(1);
    EXPECT_EQ(run("--info '" + table + "'").out,
              "Ancho : 64 Alto : 64 Filas : 17 Columnas : 12 Separaci\xC3\xB3n : 1\n");
}

TEST_F(CommandLineTest, a_missing_work_file_is_refused_with_the_editor_message)
{
    const RunResult r = run("--info '" + path("nowhere.qvtb") + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Work file : \n" + path("nowhere.qvtb") + "\nNot Exist ...\n");
}

TEST_F(CommandLineTest, a_file_of_the_wrong_length_is_refused)
{
    // 1345 × 3 + 1 = 4036 bytes, one byte past three whole records.
    std::ofstream(path("short.qvtb"), std::ios::binary) << std::string(1345 * 3 + 1, '\0');
    const RunResult r = run("--export-cut '" + path("x.png") + "' '" + path("short.qvtb") + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Wrong format file ..."), std::string::npos) << r.err;
    // A refused file must not leave an output picture behind.
    EXPECT_FALSE(std::filesystem::exists(path("x.png")));
}

// --info checks the file without building the table; it must refuse what a load refuses,
// with the same message, and report the table a load reads.
TEST_F(CommandLineTest, info_refuses_and_accepts_exactly_the_files_convert_reads)
{
    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new h16 '" + table + "'").exitCode, 0);
    std::string good;
    {
        std::ifstream in(table, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Copies the good file with a little-endian 16-bit value at a byte offset. For example, -1
    // becomes 0xFF 0xFF.
    const auto with16 = [&good](std::size_t at, int value) {
        std::string b = good;
        b[at] = static_cast<char>(value & 0xFF);
        b[at + 1] = static_cast<char>((value >> 8) & 0xFF);
        return b;
    };
    // One record of the previous format, 1071 bytes, with one column, one row and a separation set
    // at the marked offsets.
    std::string previousOneByOne(1071, '\0');
    previousOneByOne[974] = previousOneByOne[976] = 1; // one column, one row
    previousOneByOne[1000] = 7;                        // separation
    // A folder with a work-file name, for the case that opens a directory.
    std::filesystem::create_directories(dir / "folder.qvtb");
    const struct {
        const char* name;
        std::string bytes; // empty name: the folder above
        const char* options;
    } cases[] = {
        {"good.qvtb", good, ""},
        {"empty.qvtb", "", ""},
        {"partial.qvtb", good + '\0', ""},
        {"no rows.qvtb", with16(1250, 0), ""},
        {"row 101 in record 2000.qvtb", with16(1999 * 1345 + 18, 101), ""},
        {"column -1 in the last record.qvtb", with16(good.size() - 1345 + 16, -1), ""},
        {"current as previous.qvtb", good, " --previous"},
        {"previous without a size.qvtb", std::string(1071 * 3, '\0'), " --previous"},
        {"previous.qvtb", previousOneByOne, " --previous"},
        {"folder.qvtb", "", ""},
    };
    // The row-101 case writes at 1999 × 1345 + 18 = 2,688,673, which is offset 18 of the 2000th
    // record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(c.name);
        // The folder case writes nothing; the directory made above stands in its place.
        if (std::string(c.name) != "folder.qvtb")
            std::ofstream(file, std::ios::binary) << c.bytes;
        const RunResult info = run("--info '" + file + "'" + c.options);
        const RunResult convert =
            run("--convert '" + path("out.qvtb") + "' '" + file + "'" + c.options);
        EXPECT_EQ(info.exitCode, convert.exitCode) << info.err;
        // The same error text shows that --info reports faults exactly as a load does.
        EXPECT_EQ(info.err, convert.err);
        if (convert.exitCode == 0) {
            // The converted copy must report the same table as the file it came from.
            EXPECT_EQ(run("--info '" + path("out.qvtb") + "'").out, info.out);
        }
        // An export loads its table while Qt starts, without its messages; a file that does
        // not load must still be refused with the message a load gives, and one that does
        // must give the picture of what --convert read from it.
        const RunResult cut =
            run("--export-cut '" + path("cut.png") + "' '" + file + "'" + c.options);
        EXPECT_EQ(cut.exitCode, convert.exitCode) << cut.err;
        EXPECT_EQ(cut.err, convert.err);
        if (convert.exitCode == 0) {
            ASSERT_EQ(
                run("--export-cut '" + path("copy.png") + "' '" + path("out.qvtb") + "'").exitCode,
                0);
            // The picture of each file must equal the picture of its converted copy, so the export
            // read the same table that --convert did.
            EXPECT_EQ(QImage(QString::fromStdString(path("cut.png"))),
                      QImage(QString::fromStdString(path("copy.png"))));
        }
    }
    EXPECT_EQ(run("--info '" + path("good.qvtb") + "'").out,
              "Width : 16 Height : 16 Rows : 46 Columns : 65 Separation : 1\n");
}

// The command line paints on a canvas it never fills before clearing and reads the table
// into a grid it never empties; what it writes must still be the editor's picture exactly.
TEST_F(CommandLineTest, export_cut_and_render_give_the_editors_pixels)
{
    auto source = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*source, undo, *templateByName("h24"));
    for (int r = 0; r < source->rows; r += 3) {
        for (int c = 0; c < source->columns; c += 2) {
            assignCellText(source->at(r, c), u"\u00c1rbol " + std::u16string(1, u'A' + c % 26));
            // Each filled cell gets its own text and colour. Cell (0,0) gets 0x203040, and (3,2)
            // gets 6 × 0x203040 = 0xC12180; the mask keeps larger products within 24 bits.
            source->at(r, c).backColour = static_cast<Colour>(0x203040 * (r + c + 1)) & 0xFFFFFF;
        }
    }
    const std::string table = path("t.qvtb");
    RecordingMessages messages;
    // Saved with the editor's own save code, so the command line reads the editor's bytes.
    ASSERT_TRUE(saveWorkFile(table, *source, messages));
    ASSERT_EQ(run("--export-cut '" + path("cut.png") + "' '" + table + "'").exitCode, 0);
    ASSERT_EQ(run("--render '" + path("canvas.png") + "' '" + table + "'").exitCode, 0);

    // The editor's way: a grid that held another table, a canvas made black.
    const Settings settings = readSettings(path("Cuadrivista.ini"));
    auto grid = std::make_unique<TableGrid>();
    // The grid first holds an h16 table, so the load must replace every earlier cell.
    createTable(*grid, undo, *templateByName("h16"));
    // A result of 1 is taken as a successful load.
    ASSERT_EQ(loadWorkFile(table, *grid, undo, messages), 1);
    PainterState painter;
    painter.charsetCode = settings.charsetCode;
    Raster canvas = createRaster(1122, 1122);
    const QImage cut =
        paintCutPicture(canvas, *grid, painter, settings.favouriteBackground, messages)
            .convertToFormat(QImage::Format_RGB32);
    // Both sides are converted to RGB32, so the comparison is of pixels and not of image formats.
    EXPECT_EQ(QImage(QString::fromStdString(path("cut.png"))).convertToFormat(QImage::Format_RGB32),
              cut);
    Raster whole = createRaster(1122, 1122);
    paintCanvas(whole, *grid, painter, messages);
    EXPECT_EQ(
        QImage(QString::fromStdString(path("canvas.png"))).convertToFormat(QImage::Format_RGB32),
        rasterImage(whole).convertToFormat(QImage::Format_RGB32));
    // Neither the load nor the painting may have shown any message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CommandLineTest, a_bad_template_or_argument_list_is_a_usage_error)
{
    // h17 is not a template name.
    EXPECT_EQ(run("--new h17 '" + path("a.qvtb") + "'").exitCode, 1);
    EXPECT_EQ(run("--new h16").exitCode, 1);
    EXPECT_EQ(run("--export-cut only-one").exitCode, 1);
    // None of the failed runs may have created the file.
    EXPECT_FALSE(std::filesystem::exists(path("a.qvtb")));
}

TEST_F(CommandLineTest, an_export_into_a_folder_without_write_permission_fails_cleanly)
{
    const std::string table = path("t.qvtb");
    ASSERT_EQ(run("--new h32 '" + table + "'").exitCode, 0);
    // The table is read-only for everyone, so the export can read it but never write to it.
    std::filesystem::permissions(table, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    const auto locked = dir / "locked";
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
    const std::string target = (locked / "cut.bmp").string();
    const RunResult r = run("--export-cut '" + target + "' '" + table + "'",
                            "setpriv --reuid=65534 --regid=65534 --clear-groups");
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    // The error text must carry the code the test looks for.
    EXPECT_NE(r.err.find("Err:  13 "), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // No partial file may be left in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST(WorkFileArguments, are_joined_by_blanks_without_quotes)
{
    // Double quotes are dropped and the pieces are joined by single blanks.
    EXPECT_EQ(workFileFromArguments({"/tmp/my", "\"table\".qvtb"}), "/tmp/my table.qvtb");
    EXPECT_EQ(workFileFromArguments({}), "");
    // 300 characters are cut to 255.
    EXPECT_EQ(workFileFromArguments({std::string(300, 'a')}).size(), 255u);
}

} // namespace
