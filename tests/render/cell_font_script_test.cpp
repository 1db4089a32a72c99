/*
 * Checks how makeCellFont picks a face for a character set. When the requested face has no Greek
 * letters and the Greek set is asked for, the font it returns resolves to a family that Qt's font
 * database lists as having Greek, and drawing with it matches asking for that family by name. For
 * other sets, and for a face that already has Greek, the named face stays. The fixture skips every
 * test when the face is not installed and asserts that it truly lacks Greek, so a changed font
 * install cannot let the first test pass without testing anything.
 */
#include "document/cell_record.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// Garuda (Debian fonts-tlwg-garuda-ttf, which the scripts install) has Latin and Thai
// letters but no Greek ones.
constexpr const char* FaceWithoutGreek = "Garuda";
// The character-set number the tests treat as the Greek one when passing it to makeCellFont; the
// second test checks that other numbers keep the named face.
constexpr int GreekSet = 161;
const std::u16string GreekText = u"\u03B1\u03B2\u03B3 \u0394\u03A3\u03A9";

bool hasGreek(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Greek);
}

// Draws into a 160 x 160 area inset 20 pixels on a white 200 x 200 raster, so two fonts can be
// compared image against image.
QImage drawn(const std::u16string& text, int alignment,
             const std::shared_ptr<const RasterFont>& font)
{
    Raster r = createRaster(200, 200);
    clearRaster(r, White);
    drawCellText(r, text, alignment, 20, 20, 160, 160, font, Black);
    return rasterImage(r);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return true;
    return false;
}

class CellFontScript : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!QFontDatabase::families().contains(FaceWithoutGreek))
            GTEST_SKIP() << FaceWithoutGreek << " is not installed (Debian fonts-tlwg-garuda-ttf)";
        ASSERT_FALSE(hasGreek(FaceWithoutGreek));
    }
};

TEST_F(CellFontScript, under_the_greek_set_a_face_without_greek_gives_way_to_one_that_has_it)
{
    for (int alignment : {AlignLeft, AlignJustified, AlignVerticalTop, AlignVerticalCentred}) {
        const auto font = makeCellFont(FaceWithoutGreek, 14, 0, alignment, GreekSet);
        // QFontInfo reports the family Qt actually resolved rather than the one requested, and
        // that resolved family is what the swap changes.
        const QString family = QFontInfo(font->qtFont).family();
        EXPECT_TRUE(hasGreek(family)) << family.toStdString() << " " << alignment;

        // The whole text is drawn with that face, with its glyphs: exactly what asking for
        // the face by name draws.
        FontRequest byName = cellFontRequest(family.toStdString(), 14, 0, alignment, 0);
        const QImage expected = drawn(GreekText, alignment, createFont(byName));
        const QImage actual = drawn(GreekText, alignment, font);
        EXPECT_TRUE(hasInk(actual)) << alignment;
        EXPECT_EQ(actual, expected) << alignment;
    }
}

TEST_F(CellFontScript, sets_whose_text_is_latin_and_faces_that_have_the_script_keep_the_named_face)
{
    struct Case {
        const char* face;
        int charset;
    };
    for (const Case c :
         {Case{FaceWithoutGreek, 0}, Case{FaceWithoutGreek, 1}, Case{FaceWithoutGreek, 162},
          Case{FaceWithoutGreek, 186}, Case{FaceWithoutGreek, 238}, Case{FaceWithoutGreek, 222},
          Case{"DejaVu Sans", GreekSet}}) {
        for (int alignment : {AlignLeft, AlignVerticalCentred}) {
            const auto font = makeCellFont(c.face, 14, 0, alignment, c.charset);
            EXPECT_EQ(QFontInfo(font->qtFont).family().toStdString(), c.face)
                << c.charset << " " << alignment;
        }
    }
}

} // namespace
