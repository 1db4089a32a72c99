/*
 * Tests cell fonts and cell text drawing. cellFontRequest turns a face, point size, style bits,
 * alignment and character set into a FontRequest, makeCellFont builds a font from it, and
 * drawCellText lays out and draws a cell's text, optionally through a CellTextCache. The drawing
 * tests compare drawCellText with no cache, a cache being filled and a cache already filled
 * against drawPlainly, which prints every line of layoutCellText through the raster. paint draws a
 * list of cells with each box before its text, in order, so both paths meet the same overlaps. The
 * cache tests check its entry and byte bounds, and that keys differing in any field stay apart.
 */
#include "render/cell_text.h"

#include "document/cell_record.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_text_cache.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// ---- Fonts ----------------------------------------------------------------------------

TEST(CellFont, style_bits_count_only_flags_that_are_exactly_one)
{
    CellRecord cell;
    cell.bold = 1;
    cell.italic = 2;
    cell.underline = 1;
    cell.strikeout = -1;
    cell.leading = 1;
    // Only fields equal to 1 count: italic 2 and strikeout -1 add nothing, so bold, underline and
    // leading give 1 + 4 + 16 = 21.
    EXPECT_EQ(cellStyleBits(cell), 1 + 4 + 16);
    // Starting again from a default record keeps earlier fields from carrying over; italic and
    // strikeout alone give 2 + 8.
    cell = CellRecord{};
    cell.italic = 1;
    cell.strikeout = 1;
    EXPECT_EQ(cellStyleBits(cell), 2 + 8);
}

TEST(CellFont, size_in_points_becomes_pixels_at_96_dpi_with_the_leading_bit_choosing_the_sign)
{
    struct Case {
        double points;
        int styleBits;
        int height;
    };
    // Pixels are points times 96 / 72, rounded to the nearest: 10 points is 13.33 and so 13. The
    // leading bit alone decides whether the height is negative or positive.
    const Case cases[] = {
        {10, 0, -13},           // 13.33
        {10, StyleLeading, 13}, // the cell, internal leading included
        {0, 0, -11},            // taken as 8 points: 10.67
        {11, 0, -15},           // 14.67
        {7.5, StyleBold, -10},  // exactly 10
        {36, StyleLeading, 48},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellFontRequest("Arial", c.points, c.styleBits, AlignLeft, 0).height, c.height)
            << c.points << " points, bits " << c.styleBits;
}

TEST(CellFont, style_bits_give_weight_and_decorations)
{
    const FontRequest plain = cellFontRequest("Arial", 10, 0, AlignLeft, 0);
    EXPECT_EQ(plain.weight, 400);
    EXPECT_FALSE(plain.italic || plain.underline || plain.strikeout);
    // 31 sets all five bits, leading included, so alongside weight 700 and every decoration the
    // height turns positive at 13.
    const FontRequest all = cellFontRequest("Arial", 10, 31, AlignLeft, 0);
    EXPECT_EQ(all.weight, 700);
    EXPECT_TRUE(all.italic && all.underline && all.strikeout);
    EXPECT_EQ(all.height, 13);
    // Underline alone leaves the weight at 400: only the bold bit raises it.
    EXPECT_EQ(cellFontRequest("Arial", 10, StyleUnderline, AlignLeft, 0).weight, 400);
    EXPECT_TRUE(cellFontRequest("Arial", 10, StyleUnderline, AlignLeft, 0).underline);
}

TEST(CellFont, horizontal_fonts_ask_for_the_chosen_character_set_upright)
{
    // Every alignment here other than 135 and 136 counts as horizontal, including 0 and 137: the
    // set goes into charset unchanged and nothing is turned.
    for (int alignment : {131, 132, 133, 134, 0, 137}) {
        const FontRequest r = cellFontRequest("Arial", 10, 0, alignment, 177);
        EXPECT_EQ(r.charset, 177) << alignment;
        EXPECT_EQ(r.pitchAndFamily, 0) << alignment;
        EXPECT_EQ(r.escapement, 0) << alignment;
        EXPECT_EQ(r.orientation, 0) << alignment;
    }
}

TEST(CellFont, vertical_fonts_turn_a_quarter_clockwise_with_the_character_set_in_pitch_and_family)
{
    // For the two vertical alignments, escapement and orientation are both -900. The requested set
    // moves to pitchAndFamily while charset becomes 1, and size and italic come out as they do for
    // horizontal text.
    for (int alignment : {135, 136}) {
        const FontRequest r = cellFontRequest("Arial", 10, StyleItalic, alignment, 177);
        EXPECT_EQ(r.escapement, -900) << alignment;
        EXPECT_EQ(r.orientation, -900) << alignment;
        EXPECT_EQ(r.charset, 1) << alignment;
        EXPECT_EQ(r.pitchAndFamily, 177) << alignment;
        EXPECT_EQ(r.height, -13) << alignment;
        EXPECT_TRUE(r.italic) << alignment;
    }
}

TEST(CellFont, face_names_are_cut_to_31_characters)
{
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    // Forty ASCII letters are cut to their first 31, while a short name passes through unchanged.
    EXPECT_EQ(cellFontRequest(forty, 10, 0, AlignLeft, 0).face, forty.substr(0, 31));
    EXPECT_EQ(cellFontRequest("Arial", 10, 0, AlignLeft, 0).face, "Arial");
    // Characters, not bytes: 30 letters and a two-byte one are 31 characters.
    const std::string accented = std::string(30, 'a') + "\xC3\xBC" + "bcd";
    EXPECT_EQ(cellFontRequest(accented, 10, 0, AlignLeft, 0).face,
              std::string(30, 'a') + "\xC3\xBC");
}

TEST(CellFont, made_fonts_answer_their_request)
{
    // makeCellFont keeps the request it was built from, so each font can be checked against
    // cellFontRequest called with the same arguments.
    const auto font = makeCellFont("Liberation Sans", 10, StyleBold, AlignVerticalTop, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->request,
              cellFontRequest("Liberation Sans", 10, StyleBold, AlignVerticalTop, 0));
    // Asked again in between another font, the same face and style give the same font.
    const auto other = makeCellFont("Liberation Serif", 12, 0, AlignLeft, 0);
    EXPECT_EQ(other->request, cellFontRequest("Liberation Serif", 12, 0, AlignLeft, 0));
    EXPECT_EQ(makeCellFont("Liberation Sans", 10, StyleBold, AlignVerticalTop, 0)->request,
              font->request);
}

TEST(CellFont, the_leading_bit_makes_the_cell_not_the_letters_13_pixels_high_at_10_points)
{
    const auto cellSized = makeCellFont("Liberation Sans", 10, StyleLeading, AlignLeft, 0);
    const auto letterSized = makeCellFont("Liberation Sans", 10, 0, AlignLeft, 0);
    // With the leading bit the positive height 13 is the whole line, so a measured line is 13
    // high. Without it, 13 pixels is the letters' height and the line comes out taller. The
    // smaller font also measures narrower.
    EXPECT_EQ(measureText(*cellSized, u"Hg").height, 13);
    EXPECT_GT(measureText(*letterSized, u"Hg").height, 13);
    EXPECT_LT(measureText(*cellSized, u"Departamento de ventas").width,
              measureText(*letterSized, u"Departamento de ventas").width);
}

// ---- Drawing --------------------------------------------------------------------------

struct Cell {
    // One cell to draw: its text, its alignment, its area at x, y of w by h pixels, and the face,
    // point size and style bits given to makeCellFont.
    std::u16string text;
    int alignment;
    int x;
    int y;
    int w;
    int h;
    const char* face;
    double points;
    int styleBits;
};

// The straightforward way: every line of the layout printed through the raster, measured
// afresh, nothing cached and nothing left out.
void drawPlainly(Raster& r, const Cell& c, const std::shared_ptr<const RasterFont>& font,
                 Colour colour)
{
    selectFont(r, font);
    setTextColour(r, colour);
    setTextPosition(r, c.x, c.y);
    for (const PrintOp& op :
         layoutCellText(c.text, c.alignment, c.x, c.y, c.w, c.h, RasterTextMeasure(*font))) {
        setTextPosition(r, op.x, op.y);
        // Called for every line, so each line draws with its own op's justification rather than
        // whatever the line before it set.
        setJustification(r, op.justifyExtra, op.justifyBlanks);
        printLine(r, std::u16string_view(c.text).substr(op.begin, op.length));
    }
}

// What drawing a picture may leave set on the raster's painter.
void unsettlePainter(Raster& r)
{
    // Each of these would change the drawn pixels if text drawing took it over: a clip, half
    // opacity, multiply blending, antialiasing, a shift of 7 by 3 and no pen.
    QPainter& p = rasterPainter(r);
    p.setClipRect(0, 0, 20, 20);
    p.setOpacity(0.5);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(7, 3);
    p.setPen(Qt::NoPen);
}

// Each cell's box is drawn before its text, as the painter does, so text running out of a
// cell is covered by the boxes of the cells after it.
Raster paint(const std::vector<Cell>& cells, int width, int height, bool plainly,
             CellTextCache* cache, bool unsettled = false)
{
    Raster r = createRaster(width, height);
    clearRaster(r, White);
    setPen(r, 1, PenStyle::Solid);
    int n = 0;
    for (const Cell& c : cells) {
        // Repeated before each even-numbered cell, so cells are drawn after unsettling at several
        // points of the paint, not only at its start.
        if (unsettled && n % 2 == 0)
            unsettlePainter(r);
        // The first cell and every third one after it get a light fill, so some boxes cover text
        // that ran out of earlier cells and others leave it showing.
        const Colour fill = (n++ % 3 == 0) ? rgbColour(230, 240, 255) : NoFillColour;
        // The box's left and top edges lie one pixel outside the area, and its right and bottom
        // edges lie at x + w and y + h.
        drawBox(r, c.x - 1, c.y - 1, c.x + c.w, c.y + c.h, Black,
                fill == NoFillColour ? BoxFill::None : BoxFill::Solid, fill);
        // Made per cell from that cell's own alignment, so vertical cells get turned fonts; the
        // character set is always 0 here.
        const auto font = makeCellFont(c.face, c.points, c.styleBits, c.alignment, 0);
        // n has already been raised for this cell, so the first cell gets red 20, and the red
        // cycles every ten cells as 20 n wraps at 200.
        const Colour colour = rgbColour(20 * n % 200, 0, 120);
        if (plainly)
            drawPlainly(r, c, font, colour);
        else
            drawCellText(r, c.text, c.alignment, c.x, c.y, c.w, c.h, font, colour, cache);
    }
    return r;
}

std::vector<Cell> variedCells()
{
    const std::u16string paragraph =
        u"Los equipos de la oficina central revisan cada semana las cuentas del "
        u"departamento de ventas y envian un informe breve a la direccion general";
    // Thirty cells cover every alignment, several faces and styles, blanks, right-to-left, East
    // Asian and Thai scripts, ligatures, and areas partly off the 520 x 330 raster, so both
    // drawing paths are compared over many kinds of layout.
    std::vector<Cell> cells = {
        {u"Ventas norte", AlignLeft, 10, 10, 90, 30, "Liberation Sans", 10, 0},
        {u"abc def ghi", AlignLeft, 110, 10, 48, 30, "Liberation Sans", 10, 0},
        {u"Departamento de ventas", AlignLeft, 170, 10, 40, 30, "Liberation Serif", 10, 0},
        {u"Sinblanconingunoenestetexto", AlignRight, 220, 10, 60, 30, "DejaVu Sans", 9, 0},
        {u"Total 1,234.50", AlignRight, 290, 10, 70, 30, "Liberation Sans", 10, StyleBold},
        {u"Centro del texto aqui", AlignCentred, 370, 10, 61, 40, "Liberation Serif", 11,
         StyleItalic},
        {u"AV To Ta WA yo", AlignCentred, 440, 10, 47, 40, "Liberation Sans", 12, 0},
        {paragraph, AlignJustified, 10, 60, 150, 120, "Liberation Serif", 10, 0},
        {paragraph, AlignJustified, 170, 60, 101, 120, "DejaVu Sans", 8, StyleUnderline},
        {paragraph, AlignLeft, 280, 60, 70, 60, "Liberation Sans", 10, StyleStrikeout},
        {u"Vertical arriba", AlignVerticalTop, 360, 60, 30, 150, "Liberation Sans", 10, 0},
        {u"Vertical centrado y largo de verdad", AlignVerticalCentred, 400, 60, 31, 100,
         "Liberation Serif", 10, StyleBold},
        {u"Nunca dibujado", 137, 440, 60, 60, 60, "Liberation Sans", 10, 0},
        {u"", AlignLeft, 440, 130, 60, 30, "Liberation Sans", 10, 0},
        {u"   blancos   al   principio", AlignJustified, 10, 190, 90, 60, "Liberation Sans", 10, 0},
        {u"שלום עולם, זהו טקסט בעברית ארוך", AlignLeft, 110, 190, 80, 60, "DejaVu Sans", 10, 0},
        {u"مرحبا بالعالم هذا نص عربي طويل", AlignJustified, 200, 190, 90, 60, "DejaVu Sans", 10, 0},
        {u"東京都 新宿区 西新宿 二丁目", AlignCentred, 300, 190, 70, 60, "Droid Sans Fallback", 10,
         0},
        {u"สวัสดีครับ ภาษาไทย", AlignLeft, 380, 190, 60, 60, "DejaVu Sans", 10, 0},
        {u"mixed עברית and 中文 text", AlignRight, 450, 190, 60, 60, "Liberation Sans", 10, 0},
        {u"fi fl ffi office", AlignJustified, 10, 260, 45, 60, "DejaVu Serif", 14, 0},
        // Near the edges of the raster: lines that are partly outside must still be drawn.
        {paragraph, AlignLeft, 460, 260, 80, 40, "Liberation Sans", 10, 0},
        {paragraph, AlignJustified, 200, 300, 120, 40, "Liberation Serif", 12, 0},
        {u"Al borde izquierdo del lienzo", AlignRight, -40, 270, 60, 40, "Liberation Sans", 10, 0},
        {u"Arriba del todo", AlignVerticalCentred, 350, -5, 20, 20, "Liberation Sans", 10, 0},
        {u"Cortado por arriba", AlignLeft, 60, -9, 100, 20, "Liberation Sans", 10, 0},
        {u"Cortado por abajo", AlignLeft, 330, 326, 100, 20, "Liberation Sans", 10, 0},
        {u"Justo al borde derecho", AlignLeft, 517, 100, 60, 20, "Liberation Sans", 10, 0},
        // Underline and strikeout follow their text wherever the alignment puts it.
        {u"Subrayado a la derecha", AlignRight, 100, 300, 150, 20, "Liberation Sans", 10,
         StyleUnderline},
        {u"Tachado centrado dos lineas", AlignCentred, 420, 240, 90, 40, "Liberation Serif", 10,
         StyleStrikeout},
    };
    return cells;
}

void expectSamePixels(Raster& expected, Raster& actual)
{
    const QImage& a = rasterImage(expected);
    const QImage& b = rasterImage(actual);
    ASSERT_EQ(a.size(), b.size());
    // Every differing pixel is counted rather than stopping at the first one, so a failure reports
    // how many pixels differ.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Counts pixels whose ARGB value is not opaque white, 0xFFFFFFFF.
int inkedPixels(Raster& r)
{
    const QImage& image = rasterImage(r);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != 0xFFFFFFFFu;
    return inked;
}

TEST(CellText, drawing_with_and_without_a_cache_gives_the_pixels_of_printing_every_line)
{
    const std::vector<Cell> cells = variedCells();
    Raster expected = paint(cells, 520, 330, true, nullptr);
    // A lower bound on ink guards against a reference that draws nothing, which every other path
    // would then trivially match.
    ASSERT_GT(inkedPixels(expected), 5000) << "the reference draws the table";

    Raster uncached = paint(cells, 520, 330, false, nullptr);
    expectSamePixels(expected, uncached);

    CellTextCache cache;
    // The first cached paint fills the cache and must still draw exactly as without one; more than
    // 20 entries for the 30 cells shows the cells went through it.
    Raster filling = paint(cells, 520, 330, false, &cache);
    expectSamePixels(expected, filling);
    EXPECT_GT(cache.size(), 20u);
    // The second paint finds the entries the first one left and draws from them.
    Raster fromCache = paint(cells, 520, 330, false, &cache);
    expectSamePixels(expected, fromCache);
}

TEST(CellText, drawing_ignores_what_other_drawing_left_on_the_painter)
{
    const std::vector<Cell> cells = variedCells();
    // The reference is plain printing on an unsettled painter, and it must equal plain printing on
    // a settled one, so the reference itself is shown to ignore those settings.
    Raster expected = paint(cells, 520, 330, true, nullptr, true);
    Raster settled = paint(cells, 520, 330, true, nullptr);
    expectSamePixels(settled, expected);
    CellTextCache cache;
    Raster first = paint(cells, 520, 330, false, &cache, true);
    // Both cached paints are unsettled, so layouts drawn from the entries the first paint left are
    // checked the same way.
    Raster second = paint(cells, 520, 330, false, &cache, true);
    expectSamePixels(expected, first);
    expectSamePixels(expected, second);
}

// A layout is made ready to draw only as far down as its lines can show; the same layout
// drawn later where more of its lines show draws them all, whichever comes first.
TEST(CellText, a_layout_drawn_first_where_few_lines_show_draws_every_line_later)
{
    const std::u16string text = u"una dos tres cuatro cinco seis siete ocho nueve diez";
    for (const bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst);
        // The same area at the raster's bottom edge (one line shows) and in its middle.
        const Cell low{text, AlignLeft, 20, 186, 40, 20, "Liberation Sans", 10, 0};
        const Cell middle{text, AlignLeft, 120, 40, 40, 20, "Liberation Sans", 10, 0};
        const std::vector<Cell> cells =
            lowFirst ? std::vector<Cell>{low, middle} : std::vector<Cell>{middle, low};
        Raster expected = paint(cells, 200, 200, true, nullptr);
        CellTextCache cache;
        Raster cached = paint(cells, 200, 200, false, &cache);
        expectSamePixels(expected, cached);
        // One entry: the key holds the font serial, alignment, width, height and text, but not the
        // position.
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_GT(inkedPixels(expected), 400);
    }
}

TEST(CellText, a_cache_keeps_layouts_of_different_areas_fonts_and_alignments_apart)
{
    // The same text in areas, fonts and alignments that each lay it out differently; a cache
    // that confused any two of them would draw one of them wrongly.
    std::vector<Cell> cells;
    const std::u16string text = u"uno dos tres cuatro cinco seis";
    int y = 5;
    // Widths 40 and 41 differ by one pixel, and heights 60 and 61 pair with plain and bold, so a
    // key that dropped width, height or font would reuse another cell's layout.
    for (int w : {40, 41, 80}) {
        // Every integer from AlignLeft through AlignVerticalCentred is tried as an alignment, each
        // column 95 pixels right of the one before.
        for (int alignment = AlignLeft; alignment <= AlignVerticalCentred; ++alignment) {
            cells.push_back({text, alignment, 5 + (alignment - AlignLeft) * 95, y, w, 60,
                             "Liberation Sans", 10, 0});
            cells.push_back({text, alignment, 5 + (alignment - AlignLeft) * 95 + 45, y, w, 61,
                             "Liberation Sans", 10, StyleBold});
        }
        y += 100;
    }
    Raster expected = paint(cells, 580, 300, true, nullptr);
    CellTextCache cache;
    Raster first = paint(cells, 580, 300, false, &cache);
    Raster second = paint(cells, 580, 300, false, &cache);
    expectSamePixels(expected, first);
    expectSamePixels(expected, second);
}

TEST(CellText, empty_texts_and_unknown_alignments_leave_the_raster_untouched)
{
    const auto font = makeCellFont("Liberation Sans", 10, 0, AlignLeft, 0);
    CellTextCache cache;
    // Run once without a cache and once with one, so that neither path draws anything for these
    // texts.
    for (CellTextCache* c : {static_cast<CellTextCache*>(nullptr), &cache}) {
        Raster r = createRaster(100, 60);
        clearRaster(r, White);
        drawCellText(r, u"", AlignLeft, 5, 5, 90, 50, font, Black, c);
        // Alignments 130 and 137, like the empty text above, must leave no ink.
        drawCellText(r, u"texto", 130, 5, 5, 90, 50, font, Black, c);
        drawCellText(r, u"texto", 137, 5, 5, 90, 50, font, Black, c);
        EXPECT_EQ(inkedPixels(r), 0);
    }
}

// Starts inverted, with left and top at INT_MAX and right and bottom at -1, so the first inked
// pixel sets all four and a right still at -1 afterwards means no ink.
struct InkBox {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
};

InkBox inkBox(Raster& r)
{
    const QImage& image = rasterImage(r);
    InkBox box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFFu) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A break starts a new line: the text draws the pixels of its two lines drawn as two texts,
// the second one line height lower.
TEST(CellText, a_line_break_draws_the_next_line_one_line_height_down)
{
    for (const int alignment : {AlignLeft, AlignRight, AlignCentred, AlignJustified}) {
        const auto font = makeCellFont("Liberation Sans", 10, 0, alignment, 0);
        // The font's line height is the step, so the second text drawn alone lands where the break
        // puts its line.
        const int step = lineHeight(*font);
        Raster broken = createRaster(160, 80);
        clearRaster(broken, White);
        drawCellText(broken, u"Ventas\nnorte y sur", alignment, 10, 10, 120, 50, font, Black);
        Raster apart = createRaster(160, 80);
        clearRaster(apart, White);
        drawCellText(apart, u"Ventas", alignment, 10, 10, 120, 50, font, Black);
        drawCellText(apart, u"norte y sur", alignment, 10, 10 + step, 120, 50, font, Black);
        ASSERT_GT(inkedPixels(broken), 50) << alignment;
        expectSamePixels(apart, broken);
    }
}

TEST(CellText, texts_with_line_breaks_draw_the_same_with_and_without_a_cache)
{
    // The breaks are a line feed, a carriage return followed by a line feed, a lone carriage
    // return, and two line feeds in a row, across every alignment, vertical ones included.
    const std::vector<Cell> cells = {
        {u"Uno\ndos tres cuatro\r\ncinco", AlignLeft, 10, 10, 60, 60, "Liberation Sans", 10, 0},
        {u"Derecha\n\nabajo", AlignRight, 80, 10, 70, 60, "Liberation Serif", 10, StyleBold},
        {u"Centro\rdel texto", AlignCentred, 160, 10, 70, 60, "DejaVu Sans", 9, StyleUnderline},
        {u"ab cd ef gh\nijkl mn", AlignJustified, 240, 10, 70, 60, "Liberation Sans", 10, 0},
        {u"Arriba\nabajo", AlignVerticalTop, 10, 80, 40, 100, "Liberation Sans", 10, 0},
        {u"Centrado\ny mas", AlignVerticalCentred, 60, 80, 40, 100, "Liberation Serif", 10, 0},
    };
    Raster expected = paint(cells, 320, 190, true, nullptr);
    ASSERT_GT(inkedPixels(expected), 800);
    Raster uncached = paint(cells, 320, 190, false, nullptr);
    expectSamePixels(expected, uncached);
    CellTextCache cache;
    Raster filling = paint(cells, 320, 190, false, &cache);
    expectSamePixels(expected, filling);
    Raster fromCache = paint(cells, 320, 190, false, &cache);
    expectSamePixels(expected, fromCache);
}

TEST(CellText, vertical_text_runs_down_the_middle_of_its_area)
{
    const auto font = makeCellFont("Liberation Sans", 10, 0, AlignVerticalTop, 0);
    Raster r = createRaster(200, 200);
    clearRaster(r, White);
    // The area is 60 x 150 at (40, 20), so the text should run down from its top and centre on x
    // 40 + 30 = 70.
    drawCellText(r, u"Hola mundo", AlignVerticalTop, 40, 20, 60, 150, font, Black);
    const InkBox box = inkBox(r);
    ASSERT_GE(box.right, 0);
    // Taller than wide, starting at the top of the area, centred across it.
    EXPECT_GT(box.bottom - box.top, 3 * (box.right - box.left));
    // Ink may start at the area's top or up to 4 pixels below it, allowing for space above the
    // first glyph.
    EXPECT_GE(box.top, 20);
    EXPECT_LE(box.top, 24);
    EXPECT_NEAR((box.left + box.right) / 2.0, 40 + 30, 4);
}

TEST(CellText, right_aligned_text_ends_three_pixels_before_the_area_does)
{
    const auto font = makeCellFont("Liberation Sans", 10, 0, AlignRight, 0);
    Raster r = createRaster(200, 60);
    clearRaster(r, White);
    drawCellText(r, u"Total", AlignRight, 10, 10, 150, 40, font, Black);
    const InkBox box = inkBox(r);
    // The ink of the last letter ends at or just before its advance.
    EXPECT_LE(box.right, 10 + 150 - 3 - 1);
    EXPECT_GE(box.right, 10 + 150 - 3 - 3);
}

TEST(CellTextCache, holds_at_most_its_bound_and_keeps_what_is_in_use)
{
    // The bound is 100 entries. The entry for kept is looked up after every insert, and by the
    // test's name that keeps it in use, so eviction must pick other entries.
    CellTextCache cache(100);
    const std::u16string kept = u"kept";
    cache.insert(CellTextKey{1, AlignLeft, 10, 10, kept}, CellTextPlan{});
    for (int i = 0; i < 1000; ++i) {
        // The three varying letters make each of the 1000 texts distinct: i % 10, i / 10 % 26 and
        // i / 260 together never repeat for i under 1000.
        const std::u16string text = u"text " + std::u16string(1, char16_t(u'0' + i % 10)) +
                                    std::u16string(1, char16_t(u'a' + i / 10 % 26)) +
                                    std::u16string(1, char16_t(u'a' + i / 260));
        CellTextPlan plan;
        plan.lineHeight = i;
        cache.insert(CellTextKey{1, AlignLeft, 10, 10, text}, std::move(plan));
        EXPECT_LE(cache.size(), 100u);
        ASSERT_NE(cache.find(CellTextKey{1, AlignLeft, 10, 10, kept}), nullptr) << i;
        ASSERT_NE(cache.find(CellTextKey{1, AlignLeft, 10, 10, text}), nullptr) << i;
        // The entry found is the latest insert's, checked through lineHeight being set to i.
        EXPECT_EQ(cache.find(CellTextKey{1, AlignLeft, 10, 10, text})->plan.lineHeight, i);
    }
    // Changing any one of serial, alignment, width or height misses, so each of them is part of
    // the key.
    EXPECT_EQ(cache.find(CellTextKey{2, AlignLeft, 10, 10, kept}), nullptr);
    EXPECT_EQ(cache.find(CellTextKey{1, AlignRight, 10, 10, kept}), nullptr);
    EXPECT_EQ(cache.find(CellTextKey{1, AlignLeft, 11, 10, kept}), nullptr);
    EXPECT_EQ(cache.find(CellTextKey{1, AlignLeft, 10, 11, kept}), nullptr);
}

TEST(CellTextCache, holds_about_its_bound_in_bytes)
{
    // Each layout of a hundred lines takes well over 2,400 bytes: no more than 27 fit in 64 KB.
    CellTextCache cache(100000, 64 * 1024);
    for (int i = 0; i < 500; ++i) {
        CellTextPlan plan;
        // A hundred default lines give each plan its size, and the keys differ only in width i, so
        // every insert adds a new entry.
        plan.lines.resize(100);
        cache.insert(CellTextKey{1, AlignLeft, i, 10, u"a"}, std::move(plan));
        // 28 rather than 27 allows for the byte bound being held roughly rather than exactly.
        EXPECT_LE(cache.size(), 28u);
    }
    // The last insert is still found after 500 inserts, so the byte bound is kept by dropping
    // other entries, not by refusing the new one.
    EXPECT_NE(cache.find(CellTextKey{1, AlignLeft, 499, 10, u"a"}), nullptr);
}

} // namespace
