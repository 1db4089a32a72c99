/*
 * Tests that load a picture file into a bitmap for a cell slot, the byte-bounded picture cache,
 * and the splitting of a picture reference into a path and a background colour. The fixture makes
 * a temporary directory for each process, writes PNG files into it with Qt and removes it
 * afterwards. Each loadPictureBitmap call in a test gets the same PictureState and
 * RecordingMessages, so later loads see what earlier ones left behind. RecordingMessages keeps
 * every message box that would have been shown in `shown`, which lets the tests count reports and
 * compare their text and caption.
 */
#include "platform/raster.h"
#include "render/pictures.h"
#include "tests/support/recording_messages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>

namespace {

class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time from sharing
        // or deleting each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes a PNG of one solid colour and returns its path as the std::string that
    // loadPictureBitmap takes; a failed save fails the test but still returns the path.
    std::string writePicture(const std::string& name, int w, int h, QColor colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        const auto path = (dir / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }

    std::filesystem::path dir;
    // Kept across every load in a test: the unreadable-picture test relies on it to see a single
    // report over three repaints.
    PictureState state;
    RecordingMessages messages;
};

// The size of the picture written to disk, then the size that loadPictureBitmap must return for a
// 100 by 100 slot.
struct FitCase {
    int pictureWidth;
    int pictureHeight;
    int expectedWidth;
    int expectedHeight;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.pictureWidth << " x " << c.pictureHeight;
}

class PictureFitTest : public PicturesTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PictureFitTest, a_picture_is_fitted_to_a_100_by_100_slot)
{
    const FitCase& c = GetParam();
    const auto path = writePicture("p.png", c.pictureWidth, c.pictureHeight, Qt::red);
    // Worked example: 400 by 200 is wider than the slot, so it scales by 100/400 to 100 by 50; 101
    // by 99 gives 99 × 100 / 101 = 98.01, so 98; 50 by 20 fits inside and is stretched to 100 by
    // 100.
    const auto fitted = loadPictureBitmap(path, 100, 100, White, state, messages);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->width(), c.expectedWidth);
    EXPECT_EQ(fitted->height(), c.expectedHeight);
    // The bottom-right pixel being the picture's red shows that the picture fills the whole
    // returned size, with no border of background.
    EXPECT_EQ(QColor(fitted->pixel(c.expectedWidth - 1, c.expectedHeight - 1)), QColor(Qt::red));
    EXPECT_TRUE(messages.shown.empty());
}

// Larger than the slot in its dominant direction: shrunk with its proportions. Not larger:
// stretched to the whole slot, proportions lost, as tables made with the program show.
INSTANTIATE_TEST_SUITE_P(Fitting, PictureFitTest,
                         ::testing::Values(FitCase{400, 200, 100, 50}, FitCase{50, 20, 100, 100},
                                           FitCase{100, 400, 25, 100}, FitCase{300, 300, 100, 100},
                                           FitCase{101, 99, 100, 98}));

// A 4 by 4 picture that is transparent except for one opaque blue pixel, loaded into a slot of its
// own size so that nothing is scaled.
TEST_F(PicturesTest, transparent_parts_show_the_cell_background_from_before_the_picture)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(0, 0, 255, 255));
    const auto path = (dir / "t.png").string();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));

    // Colour keeps red in its low byte, so 0x00FFFF is the QColor(255, 255, 0) expected below.
    const auto fitted = loadPictureBitmap(path, 4, 4, 0x00FFFF /* yellow */, state, messages);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(QColor(fitted->pixel(3, 3)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(fitted->pixel(0, 0)), QColor(0, 0, 255));
}

// A slot with zero width or zero height yields no bitmap and raises no message box.
TEST_F(PicturesTest, an_empty_slot_gives_nothing_and_shows_nothing)
{
    const auto path = writePicture("p.png", 10, 10, Qt::red);
    EXPECT_FALSE(loadPictureBitmap(path, 0, 100, White, state, messages));
    EXPECT_FALSE(loadPictureBitmap(path, 100, 0, White, state, messages));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PicturesTest, a_missing_file_shows_the_missing_file_box)
{
    const auto path = (dir / "gone.png").string();
    EXPECT_FALSE(loadPictureBitmap(path, 10, 10, White, state, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "[GraphicLoadImageFileToBitmap] called on <" + path + "> Missing file");
    EXPECT_EQ(messages.shown[0].caption, "");
}

TEST_F(PicturesTest, an_unreadable_picture_is_reported_once_until_the_file_changes)
{
    const auto path = (dir / "broken.png").string();
    // Text rather than image data, so the file exists but cannot be decoded.
    std::ofstream(path) << "not a picture";
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_FALSE(loadPictureBitmap(path, 10, 10, White, state, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "[GraphicLoadImageFileToBitmap] [GdipLoadImagefromFile] read error on <" + path +
                  ">");

    // The new content has a different length, which changes the file's stamp, so this load counts
    // as a new file and reports again.
    std::ofstream(path) << "still not a picture, but another file now";
    EXPECT_FALSE(loadPictureBitmap(path, 10, 10, White, state, messages));
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(PicturesTest, a_changed_file_is_read_again)
{
    const auto path = writePicture("p.png", 10, 10, Qt::red);
    const auto first = loadPictureBitmap(path, 10, 10, White, state, messages);
    ASSERT_TRUE(first);
    EXPECT_EQ(QColor(first->pixel(5, 5)), QColor(Qt::red));
    // Same path, new size and colour: the green second result shows that the bitmap fitted from
    // the red file is not reused.
    writePicture("p.png", 12, 10, Qt::green); // another size, so the stamp differs
    const auto second = loadPictureBitmap(path, 10, 10, White, state, messages);
    ASSERT_TRUE(second);
    EXPECT_EQ(QColor(second->pixel(5, 5)), QColor(Qt::green));
}

TEST(PictureCache, stays_within_its_byte_bound)
{
    // The bound is room for three 100 by 100 images at 4 bytes a pixel, which is 120000 bytes.
    PictureCache cache(3 * 100 * 100 * 4);
    for (int k = 0; k < 10; ++k) {
        auto image = std::make_shared<QImage>(100, 100, QImage::Format_RGB32);
        // Ten keys that differ only in their path, so every insert adds an entry, and the byte
        // bound is checked after each one.
        cache.insert(PictureKey{std::to_string(k) + ".png", 1, 1, 100, 100, 0, true}, image);
        EXPECT_LE(cache.bytes(), 3u * 100 * 100 * 4);
    }
    // After ten inserts the last one is still held and the first one has been pushed out.
    EXPECT_TRUE(cache.find(PictureKey{"9.png", 1, 1, 100, 100, 0, true}));
    EXPECT_FALSE(cache.find(PictureKey{"0.png", 1, 1, 100, 100, 0, true}));
}

TEST(PictureCache, keeps_a_slot_at_each_resolution_and_drops_only_an_older_file_version)
{
    // A zoomed canvas and its 96-dpi picture share the cache: neither pushes the other out.
    PictureCache cache;
    const auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
    const PictureKey at96{"p.png", 1, 1, 10, 10, 0, true};
    // Differs from at96 only in device size, like a zoomed canvas that needs the same picture with
    // three times as many pixels.
    PictureKey at3x = at96;
    at3x.deviceWidth = at3x.deviceHeight = 30;
    cache.insert(at96, image);
    cache.insert(at3x, image);
    EXPECT_TRUE(cache.find(at96));
    EXPECT_TRUE(cache.find(at3x));
    // Differs from at3x only in modifiedNs. Inserting it replaces at3x, but at96 stays, because it
    // has another device size.
    PictureKey newer = at3x;
    newer.modifiedNs = 2;
    cache.insert(newer, image);
    EXPECT_FALSE(cache.find(at3x));
    EXPECT_TRUE(cache.find(newer));
    EXPECT_TRUE(cache.find(at96));
}

// A reference string and the path and background colour expected from splitting it.
struct ReferenceCase {
    const char* reference;
    const char* path;
    Colour colour;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << c.reference;
}

class PictureReferenceTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(PictureReferenceTest, splits_path_and_colour)
{
    // The cases show that the path is the text before the first '|', that a number after it is the
    // background (negative numbers included), and that any later '|' part is ignored. A missing,
    // empty or non-numeric colour gives 0.
    const auto r = splitPictureReference(GetParam().reference);
    EXPECT_EQ(r.path, GetParam().path);
    EXPECT_EQ(r.background, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(References, PictureReferenceTest,
                         ::testing::Values(ReferenceCase{"/a/b.png|16777215", "/a/b.png", 0xFFFFFF},
                                           ReferenceCase{"/a/b.png|-2", "/a/b.png", -2},
                                           ReferenceCase{"/a/b.png|255|junk", "/a/b.png", 255},
                                           ReferenceCase{"/a/b.png", "/a/b.png", 0},
                                           ReferenceCase{"/a/b.png|", "/a/b.png",
                                                         0}, // colour cut off: black
                                           ReferenceCase{"/a/b.png|abc", "/a/b.png", 0}));

} // namespace
