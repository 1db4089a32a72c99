#include "document/cell_record.h"
#include "document/table_grid.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_text.h"
#include "render/cell_text_cache.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"

#include <QImage>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct ReachCase {
    const char* name;
    int alignment;
    int x;
    int y;
    bool laidOut;
};

// A 100 x 80 raster and a 12-pixel font: whether a text is laid out at all.
TEST(CellTextReach, text_that_cannot_reach_the_raster_is_not_laid_out)
{
    const auto font = makeCellFont("DejaVu Sans", 9, 0, AlignLeft, 0);
    const auto turned = makeCellFont("DejaVu Sans", 9, 0, AlignVerticalTop, 0);
    const ReachCase cases[] = {
        {"left_on_the_raster", AlignLeft, 10, 10, true},
        {"left_far_below", AlignLeft, 10, 5000, false},
        {"left_far_right", AlignLeft, 5000, 10, false},
        {"justified_far_right", AlignJustified, 5000, 10, false},
        // Right-aligned and centred lines may start left of x: laid out.
        {"right_far_right", AlignRight, 5000, 10, true},
        {"centred_far_right", AlignCentred, 5000, 10, true},
        {"left_far_above", AlignLeft, 10, -5000, true}, // lines run down towards the raster
        {"vertical_top_far_below", AlignVerticalTop, 10, 5000, false},
        {"vertical_centred_far_below", AlignVerticalCentred, 10, 5000, true},
        {"vertical_far_left", AlignVerticalCentred, -5000, 10, false},
        {"vertical_far_right", AlignVerticalTop, 5000, 10, false},
    };
    for (const ReachCase& c : cases) {
        Raster r = createRaster(100, 80);
        CellTextCache cache;
        const bool vertical =
            c.alignment == AlignVerticalTop || c.alignment == AlignVerticalCentred;
        drawCellText(r, u"abc def", c.alignment, c.x, c.y, 40, 30, vertical ? turned : font, Black,
                     &cache);
        EXPECT_EQ(cache.size() == 1, c.laidOut) << c.name;
    }
}

// A word too wide for its cell goes down to the last of the hundred lines; where that lies
// below the raster the plan is kept, but no glyphs are prepared for it.
TEST(CellTextReach, lines_pushed_below_the_raster_are_planned_but_not_prepared)
{
    const auto font = makeCellFont("DejaVu Sans", 9, 0, AlignLeft, 0);
    struct Case {
        const char* name;
        const char16_t* text;
        bool prepared;
    };
    const Case cases[] = {
        {"fits_on_the_first_line", u"ab", true},
        {"too_wide_for_the_cell", u"abcdefghijklmnop", false},
    };
    for (const Case& c : cases) {
        Raster r = createRaster(100, 80);
        CellTextCache cache;
        drawCellText(r, c.text, AlignLeft, 10, 10, 40, 30, font, Black, &cache);
        const CachedCellText* entry =
            cache.find(CellTextKey{font->serial, AlignLeft, 40, 30, c.text});
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->prepared[0].has_value(), c.prepared) << c.name;
    }
}

QImage turnedText(int rasterSize, int shift, int pixelSize)
{
    const auto font = createFont(
        FontRequest{"DejaVu Sans", -pixelSize, 400, false, false, false, 0, 0, -900, -900});
    Raster r = createRaster(rasterSize, rasterSize);
    clearRaster(r, White);
    selectFont(r, font);
    setTextPosition(r, shift + 70, shift - 150);
    printLine(r, u"Wg\u00E9 turned text that runs far beyond the raster");
    return rasterImage(r).copy(shift, shift, 60, 60);
}

// Turned text draws only the glyphs that can reach the raster; those it draws are drawn as
// on a raster large enough for all of them.
TEST(CellTextReach, turned_text_beyond_the_raster_draws_what_a_larger_raster_shows_there)
{
    for (int pixelSize : {13, 60, 200}) {
        const QImage small = turnedText(60, 0, pixelSize);
        const QImage large = turnedText(2000, 600, pixelSize);
        EXPECT_EQ(small, large) << pixelSize;
        QImage blank(small.size(), small.format());
        blank.fill(Qt::white);
        EXPECT_NE(small, blank) << pixelSize;
    }
}

} // namespace

namespace {

// A row of table cells, each with huge letters of its own colour over the raster.
TableGrid hugeLetterCells(int alignment, int fontSize)
{
    TableGrid grid;
    grid.rows = 1;
    grid.columns = 12;
    grid.lineThickness = 1;
    for (int c = 0; c < grid.columns; ++c) {
        CellRecord& cell = grid.at(0, c);
        cell.inTable = 1;
        cell.backColour = NoFillColour;
        cell.left = -900 + c * 173;
        cell.top = -700 + c * 97;
        cell.right = cell.left + 40;
        cell.bottom = cell.top + 30;
        cell.alignment = std::int16_t(alignment);
        cell.fontSize = std::int16_t(fontSize);
        cell.textColour = Colour(0x102030 * (c + 1) & 0xFFFFFF);
        assignText(cell.fontName, "DejaVu Sans");
        assignCellText(cell, c % 2 ? u"lWa" : u"Hm");
    }
    return grid;
}

// The table's cells exported together on a 64 x 48 raster, as one paint does.
QImage paintedTogether(const TableGrid& grid)
{
    RecordingMessages messages;
    PainterState painter;
    painter.exportMode = true;
    Raster r = createRaster(64, 48);
    clearRaster(r, White);
    paintTable(r, grid, grid.columns, grid.rows, 0, 0, Silver, painter, messages);
    return rasterImage(r).copy();
}

// The same cells each exported alone, one after the other, on one raster: nothing later can
// hide anything, so nothing is left out.
QImage paintedInTurn(const TableGrid& grid)
{
    RecordingMessages messages;
    Raster r = createRaster(64, 48);
    clearRaster(r, White);
    const int cells = grid.rows * grid.columns;
    for (int index = 0; index < cells; ++index) {
        TableGrid one = grid;
        for (int other = 0; other < cells; ++other)
            one.at(other / grid.columns, other % grid.columns).inTable = other == index ? 1 : 0;
        PainterState alone;
        alone.exportMode = true;
        paintTable(r, one, one.columns, one.rows, 0, 0, Silver, alone, messages);
    }
    return rasterImage(r).copy();
}

// Cells whose huge letters are hidden by later cells' letters are left out, in whole or glyph
// by glyph: the painting is the same as painting each cell on its own, one after the other.
TEST(CellTextReach, cells_hidden_by_later_huge_letters_paint_as_every_cell_in_turn)
{
    for (int alignment : {AlignVerticalCentred, AlignVerticalTop, AlignLeft}) {
        for (int fontSize : {900, 1500}) {
            const TableGrid grid = hugeLetterCells(alignment, fontSize);
            EXPECT_EQ(paintedTogether(grid), paintedInTurn(grid)) << alignment << " " << fontSize;
        }
    }
}

// Table cells with boxes on the raster and huge turned letters in one or two colours: once
// letters have filled tiles in a colour, later letters of that colour are left out there, and
// boxes that letters paint over are left out too. The painting is still exactly that of each
// cell on its own, one after the other.
TEST(CellTextReach, huge_turned_letters_over_tiles_of_their_colour_paint_as_every_cell_in_turn)
{
    std::mt19937 random(2026);
    const Colour backgrounds[] = {White, NoFillColour, Colour(0x3366CC)};
    const char16_t* texts[] = {u"lWa", u"Hm", u"o", u"", u"aaaa"};
    for (int round = 0; round < 24; ++round) {
        const bool twoColours = round % 3 != 0;
        TableGrid grid;
        grid.rows = 3;
        grid.columns = 4;
        grid.lineThickness = 1 + round % 2;
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns; ++c) {
                CellRecord& cell = grid.at(r, c);
                cell.inTable = 1;
                cell.backColour = backgrounds[random() % 3];
                cell.left = c * 16;
                cell.top = r * 16;
                cell.right = cell.left + 15;
                cell.bottom = cell.top + 15;
                cell.alignment =
                    std::int16_t(random() % 2 ? AlignVerticalCentred : AlignVerticalTop);
                cell.fontSize = std::int16_t(random() % 2 ? 900 : 1500);
                cell.textColour = twoColours && random() % 2 ? Colour(0x0000FF) : Black;
                assignText(cell.fontName, "DejaVu Sans");
                assignCellText(cell, texts[random() % 5]);
            }
        ASSERT_EQ(paintedTogether(grid), paintedInTurn(grid)) << "round " << round;
    }
}

} // namespace
