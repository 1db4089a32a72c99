/*
 * Checks that each picture in the program's Qt resources loads from its resource path at its
 * expected size and is mostly drawn rather than transparent, with one parameterised case per
 * picture that everyNamedPicture lists. Further tests tie the 256-pixel application icon to
 * picture #200, require the seven animation frames to differ, and expect an unlisted name to load
 * nothing.
 */
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct NamedPicture {
    std::string path;
    int width;
    int height;
};

// Lets gtest name each parameterised case by its resource path instead of printing the struct's
// bytes.
void PrintTo(const NamedPicture& p, std::ostream* os)
{
    *os << p.path;
}

std::vector<NamedPicture> everyNamedPicture()
{
    std::vector<NamedPicture> all;
    for (const int id :
         {800, 801, 802, 804, 805, 806, 809, 810, 812, 813, 814, 815, 816, 820, 821, 822, 823})
        all.push_back({":/#" + std::to_string(id), 16, 16});
    for (int id = 300; id <= 305; ++id)
        all.push_back({":/#" + std::to_string(id), 18, 12});
    for (int id = 701; id <= 707; ++id)
        all.push_back({":/#" + std::to_string(id), 32, 32});
    all.push_back({":/#200", 256, 256});
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        all.push_back({":/icons/app-" + std::to_string(size) + ".png", size, size});
    return all;
}

QImage load(const std::string& path)
{
    return QImage(QString::fromStdString(path));
}

class PictureResourceTest : public ::testing::TestWithParam<NamedPicture> {};

TEST_P(PictureResourceTest, loads_by_its_name_at_its_size_with_something_drawn)
{
    const QImage image = load(GetParam().path);
    // Asserting stops the case here, so the size and pixel checks never run on a null image.
    ASSERT_FALSE(image.isNull()) << GetParam().path;
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    // More than a quarter of the pixels must be fully opaque: a 16 by 16 picture needs at least 65
    // of its 256.
    EXPECT_GT(opaque, image.width() * image.height() / 4) << "mostly empty: " << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Every, PictureResourceTest, ::testing::ValuesIn(everyNamedPicture()));

TEST(PictureResources, the_main_window_icon_is_the_largest_application_icon)
{
    EXPECT_EQ(load(":/#200"), load(":/icons/app-256.png"));
}

TEST(PictureResources, the_animation_frames_differ_from_one_another)
{
    // Each pair is compared once, so seven frames give 21 pairs.
    for (int a = 701; a <= 707; ++a)
        for (int b = a + 1; b <= 707; ++b)
            EXPECT_NE(load(":/#" + std::to_string(a)), load(":/#" + std::to_string(b)))
                << a << " and " << b;
}

TEST(PictureResources, an_unknown_name_loads_nothing)
{
    EXPECT_TRUE(load(":/#899").isNull());
}

} // namespace
