/*
 * Tests of the command-line cut export, scaled up and written as vector files. Each test writes a
 * work file with a fixture, runs the program through run() of CommandLineTest and checks the exit
 * code, the printed output and the file written. A PNG at scale 3 must repeat each source pixel in
 * a 3 by 3 block, and a bad --scale must fail without writing a file. A batch must keep the scale
 * and write SVG, and the box texts must stay real text in PDF and SVG, the turned one under a
 * quarter-turn transform.
 */
#include "tests/app/command_line_runner.h"
#include "tests/app/table_fixture.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs the command through the shell and collects what it writes to standard output; standard
// error is not captured, and if popen fails the result is empty.
std::string commandOutput(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// Five box texts, one with a letter outside ASCII; writeTableWithTexts turns the last of them.
const std::vector<std::u16string> BoxTexts = {u"Alba", u"Bruno", u"García", u"Dolores", u"Ernesto"};

// A table whose first row holds a text in each of its first cells, on white; the last of
// them turned, running down its box.
void writeTableWithTexts(const std::string& file)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h64"));
    // Every cell of the first row becomes a white table cell, but only the first five get a text.
    for (int c = 0; c < grid->columns; ++c) {
        CellRecord& cell = grid->at(0, c);
        cell.inTable = 1;
        cell.backColour = White;
        if (c < int(BoxTexts.size()))
            assignCellText(cell, BoxTexts[std::size_t(c)]);
        // With five texts this is column 4, the box of the last text.
        if (c == int(BoxTexts.size()) - 1)
            cell.alignment = AlignVerticalCentred;
    }
    ConsoleMessageService messages(stderr);
    ASSERT_TRUE(saveWorkFile(file, *grid, messages));
}

TEST_F(CommandLineTest, a_scaled_png_is_the_picture_enlarged_pixel_for_pixel)
{
    writeColouredTable(path("t.qvtb"), "h32", 3, 0x2080F0);
    ASSERT_EQ(run("--export-cut '" + path("one.png") + "' '" + path("t.qvtb") + "'").exitCode, 0);
    const RunResult scaled =
        run("--export-cut '" + path("three.png") + "' --scale 3 '" + path("t.qvtb") + "'");
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_NE(scaled.out.find("PNG"), std::string::npos) << scaled.out;
    // Both pictures are converted to RGB32, so pixel() compares colours alone, whatever format
    // each file was read in.
    const QImage one =
        QImage(QString::fromStdString(path("one.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage three =
        QImage(QString::fromStdString(path("three.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(one.isNull());
    ASSERT_EQ(three.size(), one.size() * 3);
    int differing = 0;
    // Pixels (0..2, 0..2) of the scaled picture must all equal pixel (0, 0) of the first one,
    // pixels (3..5, 0..2) must equal pixel (1, 0), and so on.
    for (int y = 0; y < three.height(); ++y)
        for (int x = 0; x < three.width(); ++x)
            differing += three.pixel(x, y) != one.pixel(x / 3, y / 3);
    EXPECT_EQ(differing, 0);
}

TEST_F(CommandLineTest, a_bad_scale_is_refused_and_writes_nothing)
{
    writeColouredTable(path("t.qvtb"), "h32", 1, 0x2080F0);
    // For the empty entry the option gets no value after it; --scale also follows the table path
    // here.
    for (const char* scale : {"0", "9", "x", "2.5", ""}) {
        SCOPED_TRACE(scale);
        const RunResult r = run("--export-cut '" + path("s.png") + "' '" + path("t.qvtb") +
                                "' --scale " + (*scale ? scale : ""));
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("--scale"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(path("s.png")));
    }
}

TEST_F(CommandLineTest, a_batch_writes_scaled_pictures_and_svg)
{
    writeColouredTable(path("a.qvtb"), "h32", 2, 0x2080F0);
    ASSERT_EQ(run("--export-cut '" + path("a1.png") + "' '" + path("a.qvtb") + "'").exitCode, 0);
    // path("") is the folder; the files are named after the table, a.png and a.svg.
    const RunResult png =
        run("--export-many '" + path("") + "' png --scale 2 '" + path("a.qvtb") + "'");
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(QImage(QString::fromStdString(path("a.png"))).size(),
              QImage(QString::fromStdString(path("a1.png"))).size() * 2);
    const RunResult svg = run("--export-many '" + path("") + "' svg '" + path("a.qvtb") + "'");
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    EXPECT_EQ(readAll(path("a.svg")).substr(0, 5), "<?xml");
}

TEST_F(CommandLineTest, a_pdf_keeps_every_box_text_as_text)
{
    // Without pdftotext the PDF cannot be turned back into text, so the test is skipped rather
    // than failed.
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (Debian poppler-utils) is not installed";
    writeTableWithTexts(path("t.qvtb"));
    const RunResult r = run("--export-cut '" + path("t.pdf") + "' '" + path("t.qvtb") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("PDF"), std::string::npos) << r.out;
    const QString text =
        QString::fromStdString(commandOutput("pdftotext '" + path("t.pdf") + "' -"));
    for (const std::u16string& box : BoxTexts)
        EXPECT_TRUE(text.contains(QString::fromStdU16String(box))) << text.toStdString();
}

TEST_F(CommandLineTest, an_svg_holds_every_box_text_in_text_elements)
{
    writeTableWithTexts(path("t.qvtb"));
    const RunResult r = run("--export-cut '" + path("t.svg") + "' '" + path("t.qvtb") + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("SVG"), std::string::npos) << r.out;
    QFile file(QString::fromStdString(path("t.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    // The transform of the group each text lies in: the turned one a quarter turn.
    QStringList turns;
    // Holds the transform of the g element opened last, not of the one enclosing the text; a g
    // with no transform sets it empty.
    QString groupTransform;
    int paths = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"g") {
            groupTransform = xml.attributes().value("transform").toString();
        } else if (xml.name() == u"text") {
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            turns << groupTransform;
        } else if (xml.name() == u"path" || xml.name() == u"rect" || xml.name() == u"polygon") {
            ++paths;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const std::u16string& box : BoxTexts)
        EXPECT_TRUE(texts.contains(QString::fromStdU16String(box)))
            << texts.join('|').toStdString();
    EXPECT_GT(paths, 0);
    const qsizetype turned = texts.indexOf(QString::fromStdU16String(BoxTexts.back()));
    ASSERT_GE(turned, 0);
    // matrix(0,±1,∓1,0,...) is a rotation by a quarter turn, one way or the other.
    EXPECT_TRUE(turns[turned].startsWith("matrix(0,1,-1,0,") ||
                turns[turned].startsWith("matrix(0,-1,1,0,"))
        << turns[turned].toStdString();
    EXPECT_FALSE(turns[0].startsWith("matrix(0,")) << turns[0].toStdString();
}

} // namespace
