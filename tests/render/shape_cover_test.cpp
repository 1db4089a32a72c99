/*
 * Tests that paintTable, which leaves out boxes and lines covered by later shapes, paints exactly
 * the same pixels as plainPaint, which draws every shape in order. Each case builds a 4 by 4 table
 * from a template, sets a pen width and per-cell lines or states, then compares the two rasters
 * pixel for pixel in both canvas and export mode. A second test fills random covers, runs
 * finishRasterCover on a copy, and checks that shownPartOfReach answers the same for the finished
 * copy and the unfinished original.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "render/shape_cover.h"
#include "render/shape_cover_part.h"
#include "render/table_painter.h"
#include "tests/support/recording_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// None of the fills or line colours used here is this green, so any pixel that neither paint
// covers is easy to tell apart.
constexpr Colour Background = 0x00FF00;
constexpr int Width = 150;
constexpr int Height = 110;
// Both paints shift the table by this many pixels: plainPaint adds it to each cell, and paintTable
// receives it as its x and y offsets.
constexpr int Offset = 2;

// The painting of boxes and lines as the painter's rules say, every shape drawn in order with
// nothing left out: the plain result that leaving out hidden shapes must match.
Raster plainPaint(const TableGrid& grid, bool exportMode)
{
    Raster r = createRaster(Width, Height);
    clearRaster(r, Background);
    // One pen, set from grid.lineThickness, is used for every box and line of every cell.
    setPen(r, grid.lineThickness, PenStyle::Solid);
    const int s = grid.separation;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const CellRecord& c = grid.at(row, column);
            // Each column moves right by the separation. For example, column 3 with separation 1
            // lands 3 + 2 = 5 pixels right of its stored left.
            const int dx = column * s + Offset;
            const int dy = row * s + Offset;
            const auto box = [&](Colour outline, BoxFill fill, Colour colour) {
                drawBox(r, c.left + dx, c.top + dy, c.right + dx, c.bottom + dy, outline, fill,
                        colour);
            };
            const auto lines = [&] {
                if (c.vertLineOn == 1)
                    drawLine(r, c.vertLineX1 + dx, c.vertLineY1 + dy, c.vertLineX2 + dx,
                             c.vertLineY2 + dy, Black);
                if (c.horzLineOn == 1)
                    drawLine(r, c.horzLineX1 + dx, c.horzLineY1 + dy, c.horzLineX2 + dx,
                             c.horzLineY2 + dy, Black);
            };
            // The first matching state wins: selected, then outside the table, then marked, then a
            // plain table cell. Lines are drawn only for selected cells and for cells outside the
            // table.
            if (c.selected != 0) {
                box(grid.lineColour, BoxFill::Solid, Yellow);
                lines();
            } else if (c.inTable != 1) {
                // In export mode a cell outside the table gets no white box, but its lines are
                // still drawn.
                if (!exportMode)
                    box(grid.lineColour, BoxFill::Solid, White);
                lines();
            } else if (c.marked != 0) {
                box(grid.lineColour, BoxFill::Solid, DarkBlue);
            } else {
                // A plain table cell is drawn with a black outline and its own fill, not the
                // grid's line colour.
                box(Black, BoxFill::Solid, c.backColour);
            }
        }
    return r;
}

// Sets the grid's pen and the pen of every cell in the full GridSize square, not just the 4 by 4
// part that is painted.
void setThickness(TableGrid& grid, int thickness)
{
    grid.lineThickness = thickness;
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            grid.at(row, column).lineThickness = std::int16_t(thickness);
}

// Both lines start near the cell's top-left corner. The vertical one drops by length and drifts
// right by length/9; the horizontal one runs right by length and rises by length/7. For -90 these
// become -10 and -12 (integer division), so the lines run backwards.
void aslantLines(CellRecord& c, int length)
{
    c.vertLineOn = c.horzLineOn = 1;
    c.vertLineX1 = c.left + 3;
    c.vertLineY1 = c.top;
    c.vertLineX2 = c.left + 3 + length / 9;
    c.vertLineY2 = c.top + length;
    c.horzLineX1 = c.left;
    c.horzLineY1 = c.top + 3;
    c.horzLineX2 = c.left + length;
    c.horzLineY2 = c.top + 3 - length / 7;
}

// A name for the trace, the pen width for the whole table, and a setup for each cell given its row
// and column.
struct Case {
    const char* name;
    int thickness;
    std::function<void(CellRecord&, int row, int column)> make;
};

TEST(ShapeCover, leaving_out_hidden_boxes_and_lines_keeps_every_pixel_of_the_plain_paint)
{
    // The cases cover a pen far wider than the raster, lines drawn backwards, selected and marked
    // cells, table cells grown to 60 by 50, and a one-pixel pen with straight lines.
    const Case cases[] = {
        {"pen_of_thousands_aslant_lines", 4000,
         [](CellRecord& c, int, int) { aslantLines(c, 600); }},
        {"wide_pen_short_aslant_lines", 40,
         [](CellRecord& c, int row, int column) { aslantLines(c, 10 + 7 * (row + column)); }},
        {"wide_pen_lines_backwards", 25,
         [](CellRecord& c, int row, int) {
             aslantLines(c, row % 2 == 0 ? 90 : -90);
             c.horzLineOn = 0;
         }},
        {"selected_and_marked_cells_among_lines", 14,
         [](CellRecord& c, int row, int column) {
             aslantLines(c, 50);
             c.selected = std::int16_t((row + column) % 3 == 0);
             if (column == 2) {
                 c.inTable = 1;
                 c.marked = 1;
             }
         }},
        {"filled_table_cells_over_wide_lines", 30,
         [](CellRecord& c, int row, int column) {
             aslantLines(c, 70);
             if ((row * 4 + column) % 5 == 4) {
                 c.inTable = 1;
                 c.backColour = 0x3060A0;
                 c.right = c.left + 60;
                 c.bottom = c.top + 50;
             }
         }},
        {"thin_pen_straight_lines", 1,
         [](CellRecord& c, int, int) {
             c.vertLineOn = 1;
             c.vertLineX1 = c.vertLineX2 = c.left + 8;
             c.vertLineY1 = c.top;
             c.vertLineY2 = c.top + 40;
         }},
    };
    for (const Case& k : cases) {
        for (const bool exportMode : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (exportMode ? " export" : " canvas"));
            auto grid = std::make_unique<TableGrid>();
            UndoStore undo;
            createTable(*grid, undo, *templateByName("h16"));
            // Both paints cover only the first 4 rows and columns, so only those cells are set up.
            grid->rows = grid->columns = 4;
            setThickness(*grid, k.thickness);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    k.make(grid->at(row, column), row, column);
            // Computed from the same grid before paintTable runs, as the reference that paintTable
            // must equal.
            const Raster expected = plainPaint(*grid, exportMode);

            Raster painted = createRaster(Width, Height);
            clearRaster(painted, Background);
            PainterState painter;
            painter.exportMode = exportMode;
            RecordingMessages messages;
            paintTable(painted, *grid, 4, 4, Offset, Offset, grid->lineColour, painter, messages);
            int differing = 0;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    differing += pixelAt(painted, x, y) != pixelAt(expected, x, y);
            // Any differing pixel fails the case; SCOPED_TRACE names the case and the mode.
            EXPECT_EQ(differing, 0);
        }
    }
}

// The part of a reach that can show is the same whether the finished cover's row minima answer
// or every tile is looked at.
TEST(ShownPartOfReach, RowMinimaGiveThePlainWalksPart)
{
    // A fixed seed makes a failure repeat. Covers range from 1 to 20 columns and 1 to 15 rows, and
    // about three in four tiles are covered by a shape numbered 0 to 24.
    std::mt19937 random(17);
    for (int trial = 0; trial < 40; ++trial) {
        ShapeCover plain;
        plain.cover.columns = 1 + int(random() % 20);
        plain.cover.rows = 1 + int(random() % 15);
        plain.cover.coveredBy.assign(std::size_t(plain.cover.columns * plain.cover.rows), -1);
        // uncovered starts at the tile count and goes down for each tile given a shape, so it ends
        // up counting the tiles left at -1.
        plain.cover.uncovered = plain.cover.columns * plain.cover.rows;
        for (int& tile : plain.cover.coveredBy)
            if (random() % 4 != 0) {
                tile = int(random() % 25);
                --plain.cover.uncovered;
            }
        // A copy, so both covers hold the same tiles; only the copy is finished.
        ShapeCover finished = plain;
        finishRasterCover(finished.cover);
        for (int k = 0; k < 300; ++k) {
            // Reaches may start up to 20 pixels before the cover, run past its end, or have zero
            // size. Orders from -1 to 24 include one below every shape number.
            const QRect reach(int(random() % 200) - 20, int(random() % 150) - 20,
                              int(random() % 120), int(random() % 120));
            const int order = int(random() % 26) - 1;
            ASSERT_EQ(shownPartOfReach(finished, reach, order),
                      shownPartOfReach(plain, reach, order))
                << "trial " << trial << " order " << order;
        }
    }
}

} // namespace
