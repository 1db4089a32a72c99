/*
 * Tests the cut export of a table. paintCutExport renders the grid to a QImage whose size follows
 * the last cell's extent, and exportCutJpeg and exportCutBitmap write that picture to disk. The
 * fixture starts the picture codecs, builds a table from the "h16" template, and gives each test a
 * temporary folder named after the process id, which TearDown removes. Parameterised cases check
 * mimeTypeForPath and findEncoder separately. A standalone test hides Qt's TIFF plugin by pointing
 * the library paths at a folder of symlinks to every other image plugin.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "i18n/editor_texts.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/cut_export.h"
#include "render/table_painter.h"
#include "render/table_view.h"
#include "tests/support/recording_messages.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class CutExportTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(startPictureCodecs());
        // The "h16" template is what gives the 1104 by 781 picture that several tests expect.
        createTable(*grid, undo, *templateByName("h16"));
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // By default free cells are left out of an export, so the outline tests need every cell marked
    // inTable to have lines reaching both corners.
    void makeEveryCellATableCell()
    {
        for (int i = 0; i < grid->rows; ++i)
            for (int j = 0; j < grid->columns; ++j)
                grid->at(i, j).inTable = 1;
    }

    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    TableView view = makeTableView();
    PainterState painter;
    RecordingMessages messages;
    std::filesystem::path dir;
};

TEST_F(CutExportTest, the_16_pixel_template_exports_1104_by_781)
{
    // The colour 0x00FFFF is expected to read back as red 255, green 255, blue 0, so Colour and
    // QColor order their channels differently.
    const QImage picture = paintCutExport(view, *grid, painter, 0x00FFFF, messages);
    EXPECT_EQ(picture.width(), 1104);
    EXPECT_EQ(picture.height(), 781);
    // Free cells are not part of an export: the picture is the favourite background.
    EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(255, 255, 0));
    // paintCutExport must reset exportMode after painting, since the same PainterState also serves
    // canvas painting.
    EXPECT_FALSE(painter.exportMode);
}

TEST_F(CutExportTest, the_outlines_touch_both_corners_for_every_thickness)
{
    makeEveryCellATableCell();
    for (int thickness = 1; thickness <= 7; ++thickness) {
        grid->lineThickness = thickness;
        const CutGeometry g = cutGeometry(thickness);
        const QImage picture = paintCutExport(view, *grid, painter, White, messages);
        const CellRecord& last = grid->at(grid->rows - 1, grid->columns - 1);
        // The expected width adds one pixel per column gap to the last cell's right edge, plus the
        // offset and addition from cutGeometry for this thickness. The height does the same with
        // rows.
        EXPECT_EQ(picture.width(), last.right + (grid->columns - 1) + g.offset + g.addition)
            << thickness;
        EXPECT_EQ(picture.height(), last.bottom + (grid->rows - 1) + g.offset + g.addition)
            << thickness;
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)) << thickness;
        EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(0, 0, 0))
            << thickness;
    }
}

TEST_F(CutExportTest, the_extent_reaches_a_cancelled_bottom_right_cell)
{
    grid->at(grid->rows - 1, grid->columns - 1).cancelled = 1;
    const QImage picture = paintCutExport(view, *grid, painter, White, messages);
    EXPECT_EQ(picture.width(), 1104);
    EXPECT_EQ(picture.height(), 781);
}

TEST_F(CutExportTest, an_export_never_grows_beyond_the_canvas)
{
    CellRecord& last = grid->at(grid->rows - 1, grid->columns - 1);
    last.right = 2000000000;
    last.bottom = 2000000000;
    const QImage picture = paintCutExport(view, *grid, painter, White, messages);
    // Even with an edge near the int limit, each side of the picture is capped at 1124.
    EXPECT_LE(picture.width(), 1124);
    EXPECT_LE(picture.height(), 1124);
}

struct ExtensionCase {
    const char* path;
    const char* mime;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ExtensionCase& c, std::ostream* os)
{
    *os << c.path;
}

class ExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionTest, the_extension_selects_the_mime_type)
{
    EXPECT_EQ(mimeTypeForPath(GetParam().path), GetParam().mime);
}

// Only the five three-letter extensions are recognised, in any letter case. ".jpeg", ".tiff", a
// name with no extension (the dot in "t.d" is in the folder, not the name) and a trailing ".txt"
// all give an empty string.
INSTANTIATE_TEST_SUITE_P(Table, ExtensionTest,
                         ::testing::Values(ExtensionCase{"/t/a.png", "image/png"},
                                           ExtensionCase{"/t/a.JPG", "image/jpeg"},
                                           ExtensionCase{"/t/a.gif", "image/gif"},
                                           ExtensionCase{"/t/a.Tif", "image/tiff"},
                                           ExtensionCase{"/t/a.bmp", "image/bmp"},
                                           ExtensionCase{"/t/a.jpeg", ""},
                                           ExtensionCase{"/t/a.tiff", ""},
                                           ExtensionCase{"/t.d/noext", ""},
                                           ExtensionCase{"/t/a.png.txt", ""}));

// The argument is upper-cased and matched by containment. That is why "png" finds image/png, and
// why the empty string matches the first encoder, which is JPEG. An unknown type gives a null
// result.
TEST(FindEncoder, compares_mime_types_in_upper_case_by_containment)
{
    ASSERT_TRUE(startPictureCodecs());
    EXPECT_EQ(findEncoder("image/png")->mimeType, "image/png");
    EXPECT_EQ(findEncoder("IMAGE/TIFF")->mimeType, "image/tiff");
    EXPECT_EQ(findEncoder("")->mimeType, "image/jpeg"); // the first encoder listed
    EXPECT_EQ(findEncoder("png")->mimeType, "image/png");
    EXPECT_FALSE(findEncoder("image/x-unknown"));
}

// exportCutJpeg writes whatever format the extension names. It accepts ".jpeg" here even though
// mimeTypeForPath maps ".jpeg" to an empty string.
TEST_F(CutExportTest, the_jpeg_command_writes_the_format_of_the_extension)
{
    struct Case {
        const char* name;
        const char* format;
    };
    for (const Case c : {Case{"t.jpg", "jpeg"}, Case{"t.jpeg", "jpeg"}, Case{"t.png", "png"},
                         Case{"t.gif", "gif"}, Case{"t.tif", "tiff"}}) {
        const auto path = (dir / c.name).string();
        EXPECT_TRUE(exportCutJpeg(path, view, *grid, painter, White, messages).ok()) << c.name;
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format().toStdString(), c.format) << c.name;
        EXPECT_EQ(reader.size(), QSize(1104, 781)) << c.name;
    }
}

TEST_F(CutExportTest, the_bitmap_command_writes_a_bmp_whatever_the_extension)
{
    const auto path = (dir / "cut.png").string();
    ASSERT_TRUE(exportCutBitmap(path, view, *grid, painter, White, messages).ok());
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(magic[0], 'B');
    EXPECT_EQ(magic[1], 'M');
    // The file is a 54-byte header plus 781 rows of 24-bit pixels, each row padded to a multiple
    // of 4 bytes. 1104 × 3 = 3312 is already a multiple of 4, so the total is 54 + 781 × 3312 =
    // 2,586,726 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 54u + 781u * ((1104u * 3u + 3u) / 4u * 4u));
}

TEST_F(CutExportTest, a_failed_export_reports_the_error_and_leaves_no_file)
{
    // The parent folder does not exist, so the write must fail with ENOENT and leave no partial
    // file behind.
    const auto path = (dir / "missing-folder" / "cut.bmp").string();
    const FileWriteResult result = exportCutBitmap(path, view, *grid, painter, White, messages);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errorNumber, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// An installation without Qt's TIFF plugin (Debian ships it in a package of its own): the
// editor still starts, and only a TIFF export is refused, with a message saying why.
TEST(CutExportWithoutTiff, the_codecs_start_and_a_tiff_export_is_refused_with_its_reason)
{
    namespace fs = std::filesystem;
    // The fake plugin folder holds symlinks to every installed image-format plugin except those
    // with "tiff" in the file name.
    const fs::path plugins =
        fs::temp_directory_path() / ("cv-no-tiff-" + std::to_string(::getpid()));
    const fs::path installed =
        fs::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "imageformats";
    fs::create_directories(plugins / "imageformats");
    for (const auto& entry : fs::directory_iterator(installed))
        if (entry.path().filename().string().find("tiff") == std::string::npos)
            fs::create_symlink(entry.path(), plugins / "imageformats" / entry.path().filename());
    const QStringList before = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QString::fromStdString(plugins.string())});

    if (canEncodeWithQt("tiff")) {
        // Qt never forgets a plugin it has loaded; ctest runs each test in a process of its own.
        QCoreApplication::setLibraryPaths(before);
        fs::remove_all(plugins);
        GTEST_SKIP() << "the TIFF plugin was loaded by an earlier test in this process";
    }
    // Without TIFF, startPictureCodecs must still succeed. A ".tif" export is then refused with
    // ENOTSUP and the TiffUnavailable text, and no file is written, while a PNG export still
    // works.
    EXPECT_TRUE(startPictureCodecs());
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h16"));
    TableView view = makeTableView();
    PainterState painter;
    RecordingMessages messages;
    const std::string path = (plugins / "cut.tif").string();
    const FileWriteResult result = exportCutJpeg(path, view, *grid, painter, White, messages);
    EXPECT_EQ(result.errorNumber, ENOTSUP);
    EXPECT_EQ(result.description, editorText(EditorText::TiffUnavailable));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(
        exportCutJpeg((plugins / "cut.png").string(), view, *grid, painter, White, messages).ok());

    // The original library paths are restored and the symlink folder removed, so that later tests
    // in the process see the normal plugins.
    QCoreApplication::setLibraryPaths(before);
    fs::remove_all(plugins);
}

} // namespace
