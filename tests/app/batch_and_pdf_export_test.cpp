/*
 * Drives the built program from the command line to check --export-many batches and --export-cut
 * output, above all PDF. Work files come from writeColouredTable or from a TableGrid built in the
 * test and saved with saveWorkFile. Results are judged by exit code, standard output and error
 * text, and the written files' opening bytes or pixels. The PDF tests use pdfinfo, pdftoppm and
 * pdfimages through commandOutput and skip when havePoppler finds them missing; pdfImages parses
 * an image listing and differingInteriorPixels compares a rendered page with the PNG export of the
 * same table.
 */
#include "tests/app/command_line_runner.h"
#include "tests/app/table_fixture.h"

#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool havePoppler()
{
    // std::system gives 0 only when the shell ran the tool and it exited successfully; all three
    // tools must pass.
    return std::system("pdftoppm -v >/dev/null 2>&1") == 0 &&
           std::system("pdfinfo -v >/dev/null 2>&1") == 0 &&
           std::system("pdfimages -v >/dev/null 2>&1") == 0;
}

// The fields of the one image line of "pdfimages -list": width, height, encoding, x-ppi.
struct PdfImage {
    int width = 0;
    int height = 0;
    std::string encoding;
    int xPpi = 0;
};
// Each line must read as thirteen whitespace-separated fields with type "image"; header and rule
// lines fail the extraction or the type test and are dropped. Only four fields are kept.
std::vector<PdfImage> pdfImages(const std::string& listing)
{
    std::vector<PdfImage> images;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string page, number, type, colour, components, bits, interpolate, object, id;
        PdfImage image;
        if (fields >> page >> number >> type >> image.width >> image.height >> colour >>
                components >> bits >> image.encoding >> interpolate >> object >> id >> image.xPpi &&
            type == "image")
            images.push_back(image);
    }
    return images;
}

// Rendering a page whose size is not a whole number of pixels resamples it slightly, so
// only the pixels inside areas of one colour are compared: those the resampling cannot
// change, which a lossy encoding would.
int differingInteriorPixels(const QImage& page, const QImage& picture)
{
    // A pixel is counted only with all eight neighbours inside the picture and equal to it, and
    // when the page pixel at the same coordinates differs; the one-pixel border is never checked.
    int differing = 0;
    for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x) {
            const QRgb centre = picture.pixel(x, y);
            bool uniform = true;
            // The loops stop at the first neighbour of another colour.
            for (int dy = -1; dy <= 1 && uniform; ++dy)
                for (int dx = -1; dx <= 1 && uniform; ++dx)
                    uniform = picture.pixel(x + dx, y + dy) == centre;
            if (uniform && page.pixel(x, y) != centre)
                ++differing;
        }
    return differing;
}

std::string commandOutput(const std::string& command)
{
    std::string text;
    // Only standard output is read, until fread returns 0; if popen fails the result is empty.
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

TEST_F(CommandLineTest, a_batch_writes_every_picture_and_reports_each_failure)
{
    // Two files named first.qvtb in different folders collide on out/first.png; short.qvtb holds
    // only zero bytes and empty.qvtb none at all.
    fs::create_directories(dir / "in" / "other");
    fs::create_directories(dir / "out");
    writeColouredTable(path("in/first.qvtb"), "h16", 3, 0x0000FF);
    writeColouredTable(path("in/second.table.qvtb"), "v32", 3, 0x00FF00);
    writeColouredTable(path("in/other/first.qvtb"), "h64", 3, 0xFF0000);
    std::ofstream(path("in/short.qvtb"), std::ios::binary) << std::string(1345 + 7, '\0');
    std::ofstream(path("in/empty.qvtb"), std::ios::binary);

    // Six files in this order: first, missing, short, second, other/first, empty; each path is
    // single-quoted for the shell.
    const RunResult r = run("--export-many '" + path("out") + "' png '" + path("in/first.qvtb") +
                            "' '" + path("in/missing.qvtb") + "' '" + path("in/short.qvtb") +
                            "' '" + path("in/second.table.qvtb") + "' '" +
                            path("in/other/first.qvtb") + "' '" + path("in/empty.qvtb") + "'");
    // Any failure gives exit code 1, while the three good files are still written.
    EXPECT_EQ(r.exitCode, 1);
    // Progress lines give a picture's position among all six files and its name only; positions 2,
    // 3 and 5 failed and print nothing here. second.table keeps its inner dot: only the last
    // extension is replaced.
    EXPECT_EQ(r.out, "1/6 first.png\n4/6 second.table.png\n6/6 empty.png\n");
    // Each failure names its work file, then the program's message.
    EXPECT_NE(r.err.find(path("in/missing.qvtb") + ": Work file : "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(path("in/short.qvtb") + ": Wrong format file ..."), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(path("in/other/first.qvtb") + ": Not exported: the picture of"),
              std::string::npos)
        << r.err;
    // The first file's picture is not replaced by the second file of the same name: it is the
    // one a single export of the first file writes.
    ASSERT_EQ(
        run("--export-cut '" + path("single.png") + "' '" + path("in/first.qvtb") + "'").exitCode,
        0);
    EXPECT_EQ(QImage(QString::fromStdString(path("out/first.png"))),
              QImage(QString::fromStdString(path("single.png"))));
    fs::remove(path("single.png"));
    // An empty work file is accepted and holds no table: it must not show the table read
    // before it.
    EXPECT_EQ(QImageReader(QString::fromStdString(path("out/empty.png"))).size(), QSize(1, 1));
    std::vector<std::string> written;
    // Sorted, since directory_iterator gives no fixed order; nothing else may be in out.
    for (const auto& entry : fs::directory_iterator(dir / "out"))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"empty.png", "first.png", "second.table.png"}));
}

// A picture is written while the next file is read and painted; what is said about each file
// still comes out in the order of the files, standard output and error together.
TEST_F(CommandLineTest, a_batch_reports_its_files_in_their_order)
{
    fs::create_directories(dir / "out");
    writeColouredTable(path("a.qvtb"), "h16", 3, 0x0000FF);
    writeColouredTable(path("c.qvtb"), "v32", 3, 0x00FF00);
    // The shell merges error into output with 2>&1 so the order of both streams can be checked;
    // both display variables are removed and the config folder is the test folder. c.qvtb is named
    // twice.
    const std::string merged = commandOutput(
        "env -u DISPLAY -u WAYLAND_DISPLAY CUADRIVISTA_CONFIG_DIR='" + dir.string() + "' '" +
        CUADRIVISTA_BINARY + "' --export-many '" + path("out") + "' png '" + path("a.qvtb") +
        "' '" + path("b.qvtb") + "' '" + path("c.qvtb") + "' '" + path("c.qvtb") + "' 2>&1");
    // The message about a missing file runs over three lines.
    const std::string expected[] = {
        "1/4 a.png\n",
        path("b.qvtb") + ": Work file : \n",
        "3/4 c.png\n",
        // The same name as the picture just handed to the writer: refused once that is written.
        path("c.qvtb") + ": Not exported: the picture of",
    };
    // Each part is searched from the end of the one before, so the parts must appear in this
    // order, with any other text allowed between them.
    std::size_t from = 0;
    for (const std::string& part : expected) {
        const std::size_t at = merged.find(part, from);
        ASSERT_NE(at, std::string::npos) << "\"" << part << "\" in order in:\n" << merged;
        from = at + part.size();
    }
    // The first c.png remains after the second c.qvtb is refused.
    EXPECT_EQ(QImage(QString::fromStdString(path("out/c.png"))).isNull(), false);
}

TEST_F(CommandLineTest, a_batch_writes_each_format_it_names)
{
    writeColouredTable(path("t.qvtb"), "h32", 2, 0x00FFFF);
    // Format names may be upper case or have a leading dot; the written extension is the
    // lower-case form without the dot.
    const struct {
        const char* format;
        const char* file;
        std::string signature;
    } cases[] = {
        {"bmp", "t.bmp", "BM"},    {"png", "t.png", "\x89PNG"}, {"JPG", "t.jpg", "\xFF\xD8\xFF"},
        {".gif", "t.gif", "GIF8"}, {"tif", "t.tif", "II*"},     {"pdf", "t.pdf", "%PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // A separate folder per case, so a file from an earlier case cannot satisfy a later one.
        const fs::path out = dir / ("out-" + std::string(c.file));
        fs::create_directories(out);
        const RunResult r =
            run("--export-many '" + out.string() + "' '" + c.format + "' '" + path("t.qvtb") + "'");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "1/1 " + std::string(c.file) + "\n");
        // Only the format's opening signature bytes are compared.
        EXPECT_EQ(readAll((out / c.file).string()).substr(0, c.signature.size()), c.signature);
    }
}

TEST_F(CommandLineTest, a_batch_with_a_bad_format_or_folder_writes_nothing)
{
    writeColouredTable(path("t.qvtb"), "h32", 2, 0x00FFFF);
    std::ofstream(path("plain-file")) << "x";
    const struct {
        const char* what;
        std::string arguments;
        const char* inErr;
    } cases[] = {
        {"an unknown format", "'" + dir.string() + "' jpeg2 '" + path("t.qvtb") + "'",
         "Unknown picture format \"jpeg2\": use bmp, png, jpg, gif, tif or pdf."},
        {"the work-file format", "'" + dir.string() + "' qvtb '" + path("t.qvtb") + "'",
         "Unknown picture format"},
        {"a missing folder", "'" + path("nowhere") + "' png '" + path("t.qvtb") + "'",
         "does not exist or is not a folder"},
        {"a file as the folder", "'" + path("plain-file") + "' png '" + path("t.qvtb") + "'",
         "does not exist or is not a folder"},
        {"no work file", "'" + dir.string() + "' png", "--export-many takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = run("--export-many " + c.arguments);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
        // t.png would land in dir in the cases that name dir as the folder.
        EXPECT_FALSE(fs::exists(dir / "t.png"));
    }
}

TEST_F(CommandLineTest, a_pdf_export_is_one_a4_page_drawing_the_picture_at_true_size)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdftoppm and pdfinfo (Debian poppler-utils) are not installed";
    struct PdfCase {
        const char* templateName;
        const char* pageSize; // as pdfinfo prints it
        QSize page;           // rendered at 96 pixels to the inch
    };
    // A4 is 842 x 595 points; at 96 per inch pdftoppm gives 842 * 96 / 72 = 1122.7 as 1123 and 595
    // * 96 / 72 = 793.3 as 794. Orientation follows the picture's shape.
    const PdfCase cases[] = {
        {"h16", "842 x 595 pts (A4)", QSize(1123, 794)}, // wider than tall: landscape
        {"v16", "595 x 842 pts (A4)", QSize(794, 1123)}, // taller than wide: portrait
    };
    for (const PdfCase& c : cases) {
        SCOPED_TRACE(c.templateName);
        // The space in the name checks the quoting and that the PDF title is the work file's name.
        const std::string table = path(std::string(c.templateName) + " chart.qvtb");
        writeColouredTable(table, c.templateName, 4, 0x2080F0);
        ASSERT_EQ(run("--export-cut '" + path("cut.pdf") + "' '" + table + "'").exitCode, 0);
        ASSERT_EQ(run("--export-cut '" + path("cut.png") + "' '" + table + "'").exitCode, 0);
        const std::string info = commandOutput("pdfinfo '" + path("cut.pdf") + "'");
        // pdfinfo pads each label to a fixed column, so the spaces are part of the match.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("Page size:       ") + c.pageSize), std::string::npos)
            << info;
        EXPECT_NE(info.find("Title:           " + std::string(c.templateName) + " chart.qvtb"),
                  std::string::npos)
            << info;

        const QImage cut =
            QImage(QString::fromStdString(path("cut.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(cut.isNull());
        // Drawn as vector paths: no picture is embedded.
        EXPECT_TRUE(pdfImages(commandOutput("pdfimages -list '" + path("cut.pdf") + "'")).empty());

        // The page as a viewer shows it: the picture at the top-left corner, paper beyond.
        ASSERT_EQ(std::system(("pdftoppm -r 96 -png -singlefile '" + path("cut.pdf") + "' '" +
                               path("page") + "'")
                                  .c_str()),
                  0);
        const QImage page =
            QImage(QString::fromStdString(path("page.png"))).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(page.size(), c.page);
        // Page and picture are compared at the same coordinates, so the picture must sit at the
        // top-left corner with one page pixel per picture pixel.
        EXPECT_EQ(differingInteriorPixels(page, cut), 0);
        // The bottom-right corner lies beyond the picture: white paper.
        EXPECT_EQ(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));
    }
}

TEST_F(CommandLineTest, a_picture_larger_than_the_page_is_scaled_down_to_fit)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdftoppm (Debian poppler-utils) is not installed";
    // 101 x 101 cells of 10 pixels: a square cut export of about 1110 pixels, so on a portrait
    // page 794 pixels wide.
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h16"));
    grid->rows = grid->columns = GridSize;
    grid->cellWidth = grid->cellHeight = 10;
    // Every cell is overwritten from a copy of the first, then given its own row, column and
    // rectangle.
    const CellRecord model = grid->at(0, 0);
    for (int i = 0; i < GridSize; ++i)
        for (int j = 0; j < GridSize; ++j) {
            CellRecord& c = grid->at(i, j);
            c = model;
            c.row = static_cast<std::int16_t>(i);
            c.column = static_cast<std::int16_t>(j);
            c.tableRows = c.tableColumns = GridSize;
            c.cellWidth = c.cellHeight = 10;
            // Cells follow each other every 10 pixels from TableOrigin, with no gap between them.
            c.left = TableOrigin + j * 10;
            c.top = TableOrigin + i * 10;
            c.right = c.left + 10;
            c.bottom = c.top + 10;
            c.inTable = 1;
            c.backColour = 0x000000;
        }
    ConsoleMessageService messages(stderr);
    ASSERT_TRUE(saveWorkFile(path("big.qvtb"), *grid, messages));
    ASSERT_EQ(run("--export-cut '" + path("big.pdf") + "' '" + path("big.qvtb") + "'").exitCode, 0);
    ASSERT_EQ(std::system(("pdftoppm -r 96 -png -singlefile '" + path("big.pdf") + "' '" +
                           path("page") + "'")
                              .c_str()),
              0);
    const QImage page(QString::fromStdString(path("page.png")));
    // A square is not wider than tall, so the page is portrait and the picture is scaled to the
    // page's 794-pixel width.
    ASSERT_EQ(page.size(), QSize(794, 1123));
    // Black cells fill the scaled square, whole in width, and paper lies below it.
    EXPECT_EQ(qGray(page.pixel(5, 5)), 0);
    EXPECT_EQ(qGray(page.pixel(page.width() - 5, 5)), 0);
    // At (789, 789), still inside the scaled square, the pixel is black.
    EXPECT_EQ(qGray(page.pixel(page.width() - 5, page.width() - 5)), 0);
    // Ten pixels below where the square ends (y = 804) is white paper.
    EXPECT_EQ(qGray(page.pixel(5, page.width() + 10)), 255);
}

TEST_F(CommandLineTest, only_pdf_names_get_pdf_and_other_unknown_names_keep_jpeg)
{
    writeColouredTable(path("t.qvtb"), "h32", 2, 0x00FFFF);
    const struct {
        const char* name;
        std::string signature;
    } cases[] = {{"cut.PDF", "%PDF"}, {"cut.xyz", "\xFF\xD8\xFF"}, {"cut.jpeg", "\xFF\xD8\xFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run("--export-cut '" + path(c.name) + "' '" + path("t.qvtb") + "'").exitCode, 0);
        EXPECT_EQ(readAll(path(c.name)).substr(0, c.signature.size()), c.signature);
    }
}

TEST_F(CommandLineTest, a_pdf_embeds_each_picture_with_the_files_own_pixels_losslessly)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfimages (Debian poppler-utils) is not installed";
    // A small picture keeps its own pixels, not the fewer of its 96-dpi fit; a large one gets
    // 300 to the inch of its box, not all of its own.
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h16"));
    const int sides[] = {40, 900};
    for (int c = 0; c < 2; ++c) {
        QImage picture(sides[c], sides[c], QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 220));
        const std::string file = path("p" + std::to_string(c) + ".png");
        ASSERT_TRUE(picture.save(QString::fromStdString(file), "PNG"));
        CellRecord& cell = grid->at(0, c);
        cell.inTable = 1;
        cell.backColour = NoFillColour;
        assignText(cell.picture, file + "|16777215");
    }
    // The first cell's width in pixels, the box both pictures are fitted into.
    const int box = grid->at(0, 0).right - grid->at(0, 0).left;
    ConsoleMessageService messages(stderr);
    ASSERT_TRUE(saveWorkFile(path("t.qvtb"), *grid, messages));
    ASSERT_EQ(run("--export-cut '" + path("t.pdf") + "' '" + path("t.qvtb") + "'").exitCode, 0);

    const std::vector<PdfImage> images =
        pdfImages(commandOutput("pdfimages -list '" + path("t.pdf") + "'"));
    ASSERT_EQ(images.size(), 2u);
    // The 40-pixel picture keeps all its own pixels.
    EXPECT_EQ(images[0].width, 40);
    EXPECT_EQ(images[0].height, 40);
    // The 900-pixel picture is resampled: more than twice the box width, yet at most the box at
    // 300 per inch (box * 300 / 96, plus one for rounding).
    EXPECT_GT(images[1].width, 2 * box);
    EXPECT_LE(images[1].width, box * 300 / 96 + 1);
    // pdfimages lists a JPEG-encoded image as "jpeg"; no image may have it.
    for (const PdfImage& image : images)
        EXPECT_NE(image.encoding, "jpeg");
}

} // namespace
