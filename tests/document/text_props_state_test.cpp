/*
 * Tests TextPropsState, which loadTextProps fills from a CellRecord and storeTextProps writes back
 * into one. Loading copies the cell's look into both the current and working StyleSet, together
 * with its text, alignment and number format. Storing writes only the current set and leaves every
 * other cell field as it was. Face names and text longer than the record holds are cut to fit. The
 * line-break helpers are checked as well: normaliseLineBreaks, hasLineBreak and lineBreakLength.
 */
#include "document/text_props_state.h"

#include "document/cell_line_breaks.h"

#include <gtest/gtest.h>

namespace {

// Sets every style field to a value other than its default, so a field that loading or storing
// skips shows up as a mismatch.
CellRecord styledCell()
{
    CellRecord cell;
    cell.backColour = 0x00FFFF;
    cell.textColour = 0x8B0000;
    assignText(cell.fontName, "Liberation Serif");
    cell.fontSize = 14;
    cell.bold = 1;
    cell.italic = 0;
    cell.underline = 1;
    cell.strikeout = 0;
    cell.leading = 1;
    assignCellText(cell, u"1,5");
    cell.alignment = AlignCentred;
    cell.numberFormat = 3;
    cell.numericText = 1;
    return cell;
}

TEST(TextPropsState, loading_gives_both_style_sets_the_cells_look)
{
    TextPropsState state;
    loadTextProps(styledCell(), state);
    // The StyleSet values follow the cell's fields in the order styledCell sets them: back colour,
    // text colour, face, size, bold, italic, underline, strikeout, leading.
    const StyleSet expected{0x00FFFF, 0x8B0000, "Liberation Serif", 14, 1, 0, 1, 0, 1};
    EXPECT_EQ(state.current, expected);
    EXPECT_EQ(state.working, expected);
    EXPECT_EQ(state.text, u"1,5");
    EXPECT_EQ(state.alignment, AlignCentred);
    EXPECT_EQ(state.numberFormat, 3);
    EXPECT_EQ(state.numericText, 1);
}

TEST(TextPropsState, a_cell_without_a_valid_alignment_keeps_the_previous_choice)
{
    // 0, 130 and 137 are stored alignments the loader rejects, so the alignment chosen before the
    // load must survive.
    for (const std::int16_t stored : {std::int16_t{0}, std::int16_t{130}, std::int16_t{137}}) {
        TextPropsState state;
        state.alignment = AlignVerticalTop;
        CellRecord cell = styledCell();
        cell.alignment = stored;
        loadTextProps(cell, state);
        EXPECT_EQ(state.alignment, AlignVerticalTop) << stored;
    }
}

TEST(TextPropsState, storing_writes_the_accepted_set_and_leaves_other_fields_alone)
{
    CellRecord cell = styledCell();
    cell.inTable = 1;
    cell.merge = 0;
    // inTable, merge and picture are fields the style state does not carry, so storing must leave
    // them as they are.
    assignText(cell.picture, "photo.png|16777215");
    TextPropsState state;
    loadTextProps(cell, state);
    state.current = StyleSet{0x0000FF, 0x00FF00, "DejaVu Sans", 22, 0, 1, 0, 1, 0};
    // Only current is stored, so this change to working must not reach the cell.
    state.working.fontName = "not accepted";
    state.text = u"hola";
    state.alignment = AlignJustified;
    state.numberFormat = 7;
    state.numericText = 0;

    storeTextProps(state, cell);

    CellRecord expected = styledCell();
    expected.inTable = 1;
    assignText(expected.picture, "photo.png|16777215");
    expected.backColour = 0x0000FF;
    expected.textColour = 0x00FF00;
    assignText(expected.fontName, "DejaVu Sans");
    expected.fontSize = 22;
    expected.bold = 0;
    expected.italic = 1;
    expected.underline = 0;
    expected.strikeout = 1;
    expected.leading = 0;
    assignCellText(expected, u"hola");
    expected.alignment = AlignJustified;
    expected.numberFormat = 7;
    expected.numericText = 0;
    EXPECT_EQ(cell, expected);
}

TEST(TextPropsState, storing_cuts_the_face_and_the_text_to_what_the_record_holds)
{
    TextPropsState state;
    state.current.fontName = std::string(150, 'F');
    state.text = std::u16string(300, u'x');
    CellRecord cell;
    storeTextProps(state, cell);
    // A 150-character face is cut to 99 characters, and 300 characters of text are cut to 273.
    EXPECT_EQ(readText(cell.fontName), std::string(99, 'F'));
    EXPECT_EQ(cellText(cell), std::u16string(273, u'x'));
}

TEST(CellLineBreaks, every_kind_of_break_becomes_one_line_feed)
{
    const struct {
        std::u16string in;
        std::u16string out;
    } cases[] = {
        {u"ab\r\ncd", u"ab\ncd"},         {u"ab\ncd", u"ab\ncd"},       {u"ab\rcd", u"ab\ncd"},
        {u"a\r\r\nb", u"a\n\nb"},         {u"a\n\r\nb", u"a\n\nb"},     {u"12\r\n", u"12\n"},
        {u"a\u2028b\u2029c", u"a\nb\nc"}, {u"no breaks", u"no breaks"}, {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normaliseLineBreaks(c.in), c.out);
        // hasLineBreak is compared with a search for CR or LF only, so for the U+2028 and U+2029
        // case it must be false even though normalising turns those into line feeds.
        EXPECT_EQ(hasLineBreak(c.in), c.in.find_first_of(u"\r\n") != std::u16string::npos);
    }
    // lineBreakLength gives the length of the break starting at the index. It is 2 for CR LF, and
    // 1 for a lone CR even at the end of the text.
    EXPECT_EQ(lineBreakLength(u"a\r\nb", 1), 2u);
    EXPECT_EQ(lineBreakLength(u"a\rb", 1), 1u);
    EXPECT_EQ(lineBreakLength(u"a\r", 1), 1u);
    // It is 0 when the character at the index is not a break, and 0 when the index is past the
    // end.
    EXPECT_EQ(lineBreakLength(u"a\nb", 0), 0u);
    EXPECT_EQ(lineBreakLength(u"a", 5), 0u);
}

} // namespace
