#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "platform/raster_font.h"
#include "platform/raster_ink_extent.h"
#include "render/cell_font.h"
#include "render/cell_text.h"
#include "render/cell_text_clip.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr Colour Background = 0x00FF00;
constexpr int Width = 260;
constexpr int Height = 200;
constexpr int Offset = 2;
constexpr int Cells = 4;
constexpr Colour OtherFill = 0xF0E0A0;

// Every table cell's box and text (kept to its box) drawn in order with nothing left out: what
// leaving out text hidden under later boxes must match pixel for pixel.
Raster plainPaint(const TableGrid& grid)
{
    Raster r = createRaster(Width, Height);
    clearRaster(r, Background);
    setPen(r, grid.lineThickness, PenStyle::Solid);
    const int s = grid.separation;
    const int t = grid.lineThickness;
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column) {
            const CellRecord& c = grid.at(row, column);
            const int x1 = c.left + column * s + Offset;
            const int y1 = c.top + row * s + Offset;
            const int x2 = c.right + column * s + Offset;
            const int y2 = c.bottom + row * s + Offset;
            drawBox(r, x1, y1, x2, y2, Black, BoxFill::Solid, c.backColour);
            const CellTextClipScope clip(r, cellTextClip({x1, y1, x2, y2, x2 - x1, y2 - y1}));
            const auto font =
                makeCellFont(readText(c.fontName), c.fontSize, cellStyleBits(c), c.alignment, 0);
            drawCellText(r, cellTextView(c), c.alignment, x1 + t, y1 + t, c.right - c.left - t,
                         c.bottom - c.top - t, font, c.textColour);
        }
    return r;
}

struct Case {
    const char* name;
    std::function<void(CellRecord&, int row, int column)> make;
};

void textCell(CellRecord& c, int row, int column, int step, int width, int height,
              const std::u16string& text, int alignment, int fontSize)
{
    c.inTable = 1;
    c.left = TableOrigin + column * step;
    c.top = TableOrigin + row * step;
    c.right = c.left + width;
    c.bottom = c.top + height;
    c.alignment = std::int16_t(alignment);
    c.fontSize = std::int16_t(fontSize);
    c.textColour = 0x2040C0;
    c.backColour = (row + column) % 2 ? White : OtherFill;
    assignText(c.fontName, "DejaVu Sans");
    assignCellText(c, text);
}

TEST(HiddenCellText, leaving_out_text_under_later_boxes_keeps_every_pixel_of_the_plain_paint)
{
    const Case cases[] = {
        // Each cell wide enough for its huge letters and hidden by the next but for a sliver
        // above the letters' tops.
        {"huge_sizes_in_wide_cells",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 10, 600, 400, u"Wg\u4E2D\u05D0", AlignLeft,
                      30 + 37 * (row * Cells + column));
         }},
        // Accents stacked far above the line's top, where the sliver lies.
        {"stacked_accents_reach_the_sliver",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 10, 600, 400, u"\u00C9\u0302\u0302\u0302\u0302 W", AlignLeft,
                      40 + 20 * (row * Cells + column));
         }},
        {"right_centred_and_justified_lines",
         [](CellRecord& c, int row, int column) {
             const int alignments[] = {AlignRight, AlignCentred, AlignJustified, AlignLeft};
             textCell(c, row, column, 30, 60 + 40 * column, 300, u"Hi go wide text here",
                      alignments[(row + column) % 4], 30 + 10 * row);
         }},
        {"underlined_italic_bold_letters",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 12, 400, 300, u"fy Jq_", AlignLeft, 36 + 18 * column);
             c.underline = std::int16_t(row % 2);
             c.strikeout = std::int16_t(row == 2);
             c.italic = std::int16_t(column % 2);
             c.bold = std::int16_t(row / 2);
         }},
        // Sizes that name the whole character cell, and numbers set by their format.
        {"cell_heights_and_numbers",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 10, 500, 400,
                      row == 3 ? u"1234.5 Ag" : u"\u00C9\u0302\u0302\u0302 Ag", AlignLeft,
                      (row % 2 ? -1 : 1) * (40 + 25 * (row * Cells + column)));
             c.leading = std::int16_t(column % 2);
             c.numericText = std::int16_t(row == 3);
         }},
        // A word too wide for its cell goes down to the last of the hundred lines, which lands
        // on the target from cells far above it; their boxes reach down over the target, since
        // text shows only inside its box.
        {"word_too_wide_on_the_last_line",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 0, 20, 10, u"Wwwwwwwwww", AlignLeft, 30);
             c.left = TableOrigin + 60 * column + 13 * row;
             c.right = c.left + 20;
             c.top = -4300 - 45 * (row * Cells + column);
             c.bottom = TableOrigin + Height;
         }},
        // Turned letters in boxes that later boxes hide but for a strip along two edges.
        {"turned_letters_in_overlapping_boxes",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 14, 500, 350, u"Wg\u4E2D ab", AlignVerticalCentred,
                      50 + 29 * (row * Cells + column));
         }},
        {"small_boxes_over_big_letters",
         [](CellRecord& c, int row, int column) {
             textCell(c, row, column, 30, 45, 20, u"M", AlignLeft, 24 + 3 * row);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto grid = std::make_unique<TableGrid>();
        UndoStore undo;
        createTable(*grid, undo, *templateByName("h16"));
        grid->rows = grid->columns = Cells;
        for (int row = 0; row < Cells; ++row)
            for (int column = 0; column < Cells; ++column)
                k.make(grid->at(row, column), row, column);
        const Raster expected = plainPaint(*grid);
        // Any pixel of neither the background nor a box is (antialiased) text.
        int textPixels = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Colour pixel = pixelAt(expected, x, y);
                textPixels +=
                    pixel != Background && pixel != Black && pixel != White && pixel != OtherFill;
            }
        ASSERT_GT(textPixels, 0) << "the case shows no text";

        for (const bool exportMode : {false, true}) {
            SCOPED_TRACE(exportMode ? "export" : "canvas");
            Raster painted = createRaster(Width, Height);
            clearRaster(painted, Background);
            PainterState painter;
            painter.exportMode = exportMode;
            RecordingMessages messages;
            paintTable(painted, *grid, Cells, Cells, Offset, Offset, grid->lineColour, painter,
                       messages);
            int differing = 0;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    differing += pixelAt(painted, x, y) != pixelAt(expected, x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

// The reach of hidden text is told from the face at one size; the margins it leaves hold only
// while the metrics so told stay within a few pixels of the font's own.
TEST(HiddenCellText, metrics_told_from_another_size_stay_within_pixels_of_the_fonts_own)
{
    for (const int weight : {400, 700})
        for (const bool italic : {false, true})
            for (const int height :
                 {-1, -13, -40, -333, -2048, -4096, -9999, 0, 9, 50, 777, 4000, 30000}) {
                SCOPED_TRACE(std::to_string(height) + " weight " + std::to_string(weight) +
                             (italic ? " italic" : ""));
                FontRequest request;
                request.face = "DejaVu Sans";
                request.height = height;
                request.weight = weight;
                request.italic = italic;
                FontRequest at1000 = request;
                at1000.height = -1000;
                const auto real = createFont(request);
                const ScaledFont told = scaledFont(request, *createFont(at1000));
                const double em = real->qtFont.pixelSize();
                EXPECT_NEAR(told.em, em, 1 + em / 400);
                EXPECT_NEAR(told.ascent, real->ascent, 1 + em / 400);
                EXPECT_NEAR(told.lineHeight, lineHeight(*real), 2 + em / 400);
                EXPECT_EQ(told.italic, italic);
            }
}

} // namespace
