#include "document/table_grid.h"
#include "platform/raster.h"
#include "render/ruler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

constexpr Colour Background = rgbColour(238, 233, 233);
constexpr Colour Grey = 0x808080;

// The sizes of the two strips of the main window.
Raster horizontalStrip()
{
    return createRaster(1123, 21);
}

Raster verticalStrip()
{
    return createRaster(21, 1122);
}

// Anything but the background in a rectangle, inclusive, as text leaves it.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool any() const { return right >= 0; }
    double centreX() const { return (left + right) / 2.0; }
};

Ink inkIn(const Raster& r, int x1, int y1, int x2, int y2, bool skipTickRows = false)
{
    Ink ink;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (pixelAt(r, x, y) != Background && !(skipTickRows && y % 5 == 0)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The colours down a tick at position p, from depth first to the strip's inner edge.
std::vector<Colour> tickColours(const Raster& r, RulerOrientation o, int p, int first)
{
    std::vector<Colour> colours;
    for (int d = first; d < 21; ++d)
        colours.push_back(o == RulerOrientation::Horizontal ? pixelAt(r, p, d) : pixelAt(r, d, p));
    return colours;
}

std::vector<Colour> expectedTick(int from, int to, Colour colour, int first)
{
    std::vector<Colour> colours(21 - first, Background);
    for (int d = std::max(from, first); d < to && d < 21; ++d)
        colours[d - first] = colour;
    return colours;
}

struct TickCase {
    RulerOrientation orientation;
    int kind;
    int position;
    int from;
    int to;
    Colour colour;
};

void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << (c.orientation == RulerOrientation::Horizontal ? "horizontal" : "vertical") << " kind "
        << c.kind << " at " << c.position;
}

class RulerTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(RulerTickTest, draws_the_tick_at_its_position_depth_and_colour)
{
    const TickCase c = GetParam();
    Raster strip =
        c.orientation == RulerOrientation::Horizontal ? horizontalStrip() : verticalStrip();
    drawRuler(strip, c.kind, c.orientation, TableGrid{});
    // Numbers stand above the ticks; on the narrow vertical strip pixel numbers reach depth 12.
    const int first = c.kind == 2 ? 13 : 11;
    EXPECT_EQ(tickColours(strip, c.orientation, c.position, first),
              expectedTick(c.from, c.to, c.colour, first));
}

constexpr auto H = RulerOrientation::Horizontal;
constexpr auto V = RulerOrientation::Vertical;

INSTANTIATE_TEST_SUITE_P(Cases, RulerTickTest,
                         ::testing::Values(
                             // Millimetres at 96 pixels per inch: 1 cm is 37.8 pixels, drawn at 38.
                             TickCase{H, 1, 0, 11, 20, Red}, TickCase{H, 1, 4, 15, 20, Grey},
                             TickCase{H, 1, 19, 14, 20, Black}, TickCase{H, 1, 38, 11, 20, Red},
                             TickCase{H, 1, 37, 0, 0, Black}, TickCase{H, 1, 76, 11, 20, Red},
                             TickCase{V, 1, 38, 11, 20, Red}, TickCase{V, 1, 1115, 14, 20, Black},
                             // 296 mm, the last millimetre that falls on the horizontal strip.
                             TickCase{H, 1, 1119, 15, 20, Grey},
                             // Pixels: short ticks every 5, longer every 10, red every 50.
                             TickCase{H, 2, 5, 15, 23, Black}, TickCase{H, 2, 10, 14, 23, Black},
                             TickCase{H, 2, 0, 14, 23, Black}, TickCase{H, 2, 50, 13, 23, Red},
                             TickCase{H, 2, 1100, 13, 23, Red}, TickCase{V, 2, 500, 13, 23, Red},
                             TickCase{V, 2, 1115, 15, 23, Black}, TickCase{V, 2, 51, 0, 0, Black}));

TEST(Ruler, the_metric_ruler_numbers_centimetres_from_one)
{
    Raster strip = horizontalStrip();
    drawMetricRuler(strip, H);
    // Numbers stand above the ticks (depth 11 on); "1" is printed from 35 after its blank.
    EXPECT_FALSE(inkIn(strip, 0, 0, 34, 10).any());
    const Ink one = inkIn(strip, 35, 0, 60, 10);
    ASSERT_TRUE(one.any());
    EXPECT_GT(one.left, 35);
    EXPECT_LT(one.right, 76 - 3);
    // 29 cm is the last on the 1123 pixels of the strip.
    EXPECT_TRUE(inkIn(strip, 1096 - 3, 0, 1122, 10).any());
}

TEST(Ruler, the_vertical_pixel_ruler_prints_its_numbers_smaller)
{
    Raster across = horizontalStrip();
    Raster down = verticalStrip();
    drawPixelRuler(across, H);
    drawPixelRuler(down, V);
    const Ink wide = inkIn(across, 95, 0, 140, 12);
    // Rows of the vertical strip on which a tick lies are left out.
    const Ink narrow = inkIn(down, 0, 95, 20, 110, true);
    ASSERT_TRUE(wide.any());
    ASSERT_TRUE(narrow.any());
    EXPECT_GE(wide.left, 95);
    EXPECT_GE(narrow.top, 95);
    EXPECT_LT(narrow.right - narrow.left, wide.right - wide.left);
}

TableGrid sixteenPixelCells(int columns, int rows)
{
    TableGrid grid;
    grid.columns = static_cast<std::int16_t>(columns);
    grid.rows = static_cast<std::int16_t>(rows);
    grid.cellWidth = 16;
    grid.cellHeight = 16;
    grid.separation = 1;
    grid.lineThickness = 1;
    return grid;
}

TEST(Ruler, cell_number_boxes_line_up_with_the_columns)
{
    const auto grid = std::make_unique<TableGrid>(sixteenPixelCells(5, 4));
    Raster strip = horizontalStrip();
    drawRuler(strip, 3, H, *grid);
    // The third column's box covers 36..51 by 2..17.
    for (const auto& [x, y] : {std::pair{36, 2}, {51, 2}, {36, 17}, {51, 17}, {44, 2}})
        EXPECT_EQ(pixelAt(strip, x, y), Black) << x << "," << y;
    EXPECT_EQ(pixelAt(strip, 52, 2), Background);
    EXPECT_EQ(pixelAt(strip, 44, 18), Background);
    EXPECT_EQ(pixelAt(strip, 35, 10), Background);
    // " 3" centred in the 15 pixels of the box.
    const Ink three = inkIn(strip, 37, 3, 50, 16);
    ASSERT_TRUE(three.any());
    EXPECT_NEAR(three.centreX(), 36 + 7.5, 3.0);
    // Five columns: nothing where a sixth would start.
    EXPECT_EQ(pixelAt(strip, 70, 2), Black);
    EXPECT_EQ(pixelAt(strip, 87, 2), Background);
}

TEST(Ruler, cell_number_boxes_line_up_with_the_rows_and_are_cut_by_the_strip)
{
    const auto grid = std::make_unique<TableGrid>(sixteenPixelCells(5, 4));
    grid->cellWidth = 40;
    Raster strip = verticalStrip();
    drawRuler(strip, 3, V, *grid);
    // Row 3's box starts at 36; a 40-pixel-wide box shows only its left part.
    EXPECT_EQ(pixelAt(strip, 2, 36), Black);
    EXPECT_EQ(pixelAt(strip, 20, 36), Black);
    EXPECT_EQ(pixelAt(strip, 2, 51), Black);
    EXPECT_EQ(pixelAt(strip, 10, 52), Background);
    EXPECT_EQ(pixelAt(strip, 1, 40), Background);
    // The number is written from x = 7, after its blank.
    const Ink three = inkIn(strip, 3, 37, 20, 50);
    ASSERT_TRUE(three.any());
    EXPECT_GT(three.left, 7);
    // Four rows: nothing where a fifth would start.
    EXPECT_EQ(pixelAt(strip, 2, 53), Black);
    EXPECT_EQ(pixelAt(strip, 2, 70), Background);
}

TEST(Ruler, cell_numbers_before_any_table_leave_a_plain_strip)
{
    const auto grid = std::make_unique<TableGrid>();
    Raster strip = horizontalStrip();
    drawRuler(strip, 3, H, *grid);
    EXPECT_FALSE(inkIn(strip, 0, 0, 1122, 20).any());
}

TEST(Ruler, cell_numbers_of_a_table_wider_than_the_strip_stop_at_its_edge)
{
    const auto grid = std::make_unique<TableGrid>(sixteenPixelCells(100, 100));
    Raster across = horizontalStrip();
    Raster down = verticalStrip();
    drawRuler(across, 3, H, *grid);
    drawRuler(down, 3, V, *grid);
    // Column 66 starts at 65 x 17 + 2 = 1107 and is cut at 1122.
    EXPECT_EQ(pixelAt(across, 1107, 2), Black);
    EXPECT_EQ(pixelAt(across, 1122, 2), Black);
    EXPECT_EQ(pixelAt(down, 2, 1107), Black);
}

TEST(Ruler, cell_numbers_survive_any_geometry_a_file_may_hold)
{
    const auto grid = std::make_unique<TableGrid>(sixteenPixelCells(100, 100));
    // Nothing to compare: what matters is that none of these overflows, crashes or hangs.
    for (const auto& [width, separation, thickness] : {std::tuple{-20, 0, 1},
                                                       {0, 0, 0},
                                                       {32767, -32768, -2147483647 - 1},
                                                       {16, 1, 2147483647},
                                                       {-32768, 32767, 0}}) {
        grid->cellWidth = grid->cellHeight = static_cast<std::int16_t>(width);
        grid->separation = static_cast<std::int16_t>(separation);
        grid->lineThickness = thickness;
        Raster across = horizontalStrip();
        Raster down = verticalStrip();
        drawRuler(across, 3, H, *grid);
        drawRuler(down, 3, V, *grid);
    }
}

TEST(Ruler, a_kind_outside_one_to_three_draws_nothing)
{
    const auto grid = std::make_unique<TableGrid>(sixteenPixelCells(5, 4));
    for (const int kind : {0, -1, 4, 99}) {
        Raster strip = verticalStrip();
        clearRaster(strip, White);
        drawRuler(strip, kind, V, *grid);
        EXPECT_EQ(pixelAt(strip, 0, 0), White) << kind;
        EXPECT_EQ(pixelAt(strip, 13, 50), White) << kind;
        EXPECT_EQ(pixelAt(strip, 15, 38), White) << kind;
    }
}

} // namespace
