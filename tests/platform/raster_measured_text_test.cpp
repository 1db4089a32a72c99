#include "platform/raster.h"
#include "platform/raster_font.h"
#include "platform/raster_measured_text.h"
#include "platform/raster_shaped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<const RasterFont> font(const char* face, int height, int weight = 400,
                                       bool italic = false)
{
    FontRequest request;
    request.face = face;
    request.height = height;
    request.weight = weight;
    request.italic = italic;
    return createFont(request);
}

std::vector<std::shared_ptr<const RasterFont>> fonts()
{
    return {font("Arial", -13),           font("Arial", -40, 700),
            font("Times New Roman", -16), font("Times New Roman", -11, 400, true),
            font("Courier New", -13),     font("DejaVu Sans", -13),
            font("DejaVu Sans", -64),     font("DejaVu Serif", -9, 700)};
}

// Texts in one script of the common faces, with pairs that kern, candidates for ligatures,
// blanks at either end and accented letters; and texts the quick way must leave to the full
// shaping: marks, scripts of many glyphs per letter, right to left, letters of another face
// (Liberation Sans, Arial's twin, has no degree Celsius sign; a letter no face has is still
// the face's own missing glyph).
const std::vector<std::u16string> PlainTexts = {
    u"12 34 ab",    u"AVATAR To Wa Ty", u"office fluffy", u"  leading",
    u"trailing  ",  u"Ñandú àéîõü",     u"Αλφα βήτα",     u"Привет мир",
    u"x",           u"T.V. \"Yo\" L'",  u"WAVE—yes…",     u"fi",
    u"1/2 ffl ffi", u"A\u00A0V",        u"\u2126 \u214F"};
const std::vector<std::u16string> OtherTexts = {u"e\u0301t\u00E9", u"ภาษาไทย",
                                                u"שלום עולם",      u"日本語 text",
                                                u"ab\U0001F600cd", u"25 \u2103 \u0180"};

// The widths read without glyph runs are exactly those of the full shaping, whenever the
// quick way answers at all; and it answers for the plain texts of the common faces.
TEST(MeasuredText, gives_the_widths_of_the_full_shaping_wherever_it_answers)
{
    int answered = 0;
    for (const auto& f : fonts()) {
        ASSERT_TRUE(f);
        for (const std::u16string& text : PlainTexts) {
            SCOPED_TRACE(f->qtFont.family().toStdString() + " " +
                         QString::fromStdU16String(text).toStdString());
            const ShapedText full = shapeUncached(f->qtFont, text, true);
            const auto measured = measureWithoutRuns(f->qtFont, text);
            if (!measured)
                continue;
            ++answered;
            EXPECT_TRUE(full.glyphPerUnit);
            EXPECT_TRUE(measured->measuredOnly);
            EXPECT_TRUE(measured->runs.isEmpty());
            EXPECT_EQ(measured->width, full.width);
            EXPECT_EQ(measured->prefix, full.prefix);
        }
    }
    // Most plain texts are measured the quick way: the full shaping is the exception.
    EXPECT_GT(answered, int(fonts().size() * PlainTexts.size() / 2));
    EXPECT_TRUE(measureWithoutRuns(font("Arial", -13)->qtFont, u"12 34 ab"));
}

TEST(MeasuredText, leaves_marks_other_scripts_and_other_faces_to_the_full_shaping)
{
    const auto f = font("Arial", -13);
    for (const std::u16string& text : OtherTexts) {
        SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
        EXPECT_FALSE(measureWithoutRuns(f->qtFont, text));
    }
    EXPECT_FALSE(measureWithoutRuns(f->qtFont, u""));
}

// A text measured first and drawn later is shaped in full then, and measuring it again
// takes the full shaping already kept.
TEST(MeasuredText, a_measured_text_is_shaped_in_full_when_it_is_drawn)
{
    const auto f = font("Arial", -17);
    const std::u16string text = u"measured first, drawn later";
    const auto measured = measuredText(*f, text);
    ASSERT_TRUE(measured);
    EXPECT_TRUE(measured->measuredOnly);
    const auto shaped = shapedText(*f, text);
    EXPECT_FALSE(shaped->measuredOnly);
    EXPECT_FALSE(shaped->runs.isEmpty());
    EXPECT_EQ(shaped->prefix, measured->prefix);
    EXPECT_EQ(measuredText(*f, text), shaped);
    EXPECT_EQ(shapedText(*f, text), shaped);
}

// Every way of measuring finds the same fit for every width across the text.
TEST(MeasuredText, fit_counts_are_those_of_the_full_shaping_at_every_width)
{
    for (const auto& f : fonts()) {
        for (const std::u16string& text :
             {std::u16string(u"AVATAR To Wa Ty office"), std::u16string(u"Ñandú 12 34")}) {
            const ShapedText full = shapeUncached(f->qtFont, text, true);
            for (int width = -1; width <= full.width + 2; ++width) {
                int expected = 0;
                for (std::size_t i = 1; i < full.prefix.size(); ++i)
                    if (full.prefix[i] <= width)
                        expected = int(i);
                EXPECT_EQ(fitCount(*f, text, width), width < 0 ? 0 : expected) << width;
            }
        }
    }
}

} // namespace
