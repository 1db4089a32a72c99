/*
 * Checks the raster drawing primitives by painting small canvases and comparing the result with
 * hand-drawn expectations, either pixel by pixel or as character art. Each test makes a raster
 * with createRaster or createUnclearedRaster and usually clears it to a background first. Where it
 * matters, the test then calls setPen before drawBox, drawLine or copyRaster, because the pen
 * width and style stored on a raster shape every outline drawn after them. Results are read back
 * through pixelAt or rasterImage, or through art, which turns each pixel into one character by
 * looking its colour up in a legend.
 */
#include "platform/raster.h"

#include "tests/platform/raster_test_art.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {
using Art = std::vector<std::string>;

// A Colour keeps red in its lowest byte, as the pixel test below checks, so 0x00FF00 is green and
// 0xFF0000 is blue.
constexpr Colour Green = 0x00FF00;
constexpr Colour Blue = 0xFF0000;

// White and Yellow share '.', so art cannot tell them apart; a test that leaves Yellow gaps over
// White, or Yellow over Yellow, prints the same either way.
const std::map<Colour, char> Legend = {{White, '.'}, {Yellow, '.'}, {Black, '#'},
                                       {Red, 'o'},   {Green, 'g'},  {Blue, 'b'}};

// Makes a raster filled with one colour, the starting point of most tests here.
Raster rasterOf(int width, int height, Colour background)
{
    Raster r = createRaster(width, height);
    clearRaster(r, background);
    return r;
}

// Scans row y from left to right and returns, in ascending order, each column whose colour differs
// from background; the outline test compares this list with its expected bands.
std::vector<int> paintedColumnsInRow(const Raster& r, int y, Colour background)
{
    std::vector<int> columns;
    for (int x = 0; x < rasterWidth(r); ++x)
        if (pixelAt(r, x, y) != background)
            columns.push_back(x);
    return columns;
}

// Does the same scan down column x, giving the painted rows in ascending order.
std::vector<int> paintedRowsInColumn(const Raster& r, int x, Colour background)
{
    std::vector<int> rows;
    for (int y = 0; y < rasterHeight(r); ++y)
        if (pixelAt(r, x, y) != background)
            rows.push_back(y);
    return rows;
}

// This is the cross-hatch as seen from the raster origin: a pixel is painted where x - y or x + y
// + 1 is a multiple of 8. For example, row 1 holds columns 1 and 9 (x - y = 0 and 8) and columns 6
// and 14 (x + y + 1 = 8 and 16), so the pattern repeats every 8 pixels in both directions.
const Art HatchPattern16 = {
    "#......##......#", ".#....#..#....#.", "..#..#....#..#..", "...##......##...",
    "...##......##...", "..#..#....#..#..", ".#....#..#....#.", "#......##......#",
    "#......##......#", ".#....#..#....#.", "..#..#....#..#..", "...##......##...",
    "...##......##...", "..#..#....#..#..", ".#....#..#....#.", "#......##......#",
};
} // namespace

// A canvas made without its black fill lives on memory of its own: once cleared it must
// paint, keep its resolution and outlive copies of its picture like any other.
TEST(RasterCreation, an_uncleared_raster_paints_like_a_black_one_once_cleared)
{
    // Uses a large square and a one-row strip; with height 1, the line on the last row also runs
    // over the box on row 0, and its end at x = width falls past the last column.
    for (const auto& [width, height] : {std::pair{1122, 1122}, std::pair{3, 1}}) {
        Raster plain = createRaster(width, height);
        Raster uncleared = createUnclearedRaster(width, height);
        EXPECT_EQ(rasterWidth(uncleared), width);
        EXPECT_EQ(rasterHeight(uncleared), height);
        // Both rasters get the same calls, so any difference in their images comes only from how
        // they were made.
        for (Raster* r : {&plain, &uncleared}) {
            clearRaster(*r, Yellow);
            drawBox(*r, 0, 0, 2, 1, Red, BoxFill::Solid, Black);
            drawLine(*r, 0, height - 1, width, height - 1, Black);
        }
        // The pixels must match, and the two checks below add resolution and pixel format.
        EXPECT_EQ(rasterImage(uncleared), rasterImage(plain));
        EXPECT_EQ(rasterImage(uncleared).dotsPerMeterX(), rasterImage(plain).dotsPerMeterX());
        EXPECT_EQ(rasterImage(uncleared).format(), rasterImage(plain).format());
    }
    // kept is taken inside the block and read only after r is destroyed at the closing brace.
    QImage kept;
    {
        Raster r = createUnclearedRaster(8, 8);
        clearRaster(r, Red);
        kept = rasterImage(r);
    }
    // QImage::pixel returns 0xAARRGGBB, so with alpha masked off a red pixel reads 0xFF0000.
    EXPECT_EQ(kept.pixel(7, 7) & 0xFFFFFFu, 0xFF0000u);
    Raster empty = createUnclearedRaster(0, 5);
    // A width of 0 gives a null image, not an image with no columns.
    EXPECT_TRUE(rasterImage(empty).isNull());
}

TEST(RasterBox, a_filled_box_covers_up_to_but_not_including_its_right_and_bottom_edge)
{
    // Corners 1,1 and 6,5 cover columns 1..5 and rows 1..4; the Red outline takes the outermost of
    // these pixels and the Black fill takes the rest.
    Raster r = rasterOf(8, 6, White);
    drawBox(r, 1, 1, 6, 5, Red, BoxFill::Solid, Black);
    EXPECT_EQ(art(r, Legend), (Art{
                                  "........",
                                  ".ooooo..",
                                  ".o###o..",
                                  ".o###o..",
                                  ".ooooo..",
                                  "........",
                              }));
}

TEST(RasterBox, a_box_without_fill_keeps_what_was_inside)
{
    Raster r = rasterOf(6, 6, Yellow);
    // With BoxFill::None the Red fill colour is ignored, so the Yellow interior stays and prints
    // as '.'.
    drawBox(r, 1, 1, 5, 5, Black, BoxFill::None, Red);
    EXPECT_EQ(art(r, Legend), (Art{
                                  "......",
                                  ".####.",
                                  ".#..#.",
                                  ".#..#.",
                                  ".####.",
                                  "......",
                              }));
}

TEST(RasterBox, a_box_given_its_corners_in_reverse_covers_the_same_pixels)
{
    // The reversed corners 6,6 and 1,2 must be put in order so that they cover the same columns
    // 1..5 and rows 2..5 as the forward box.
    Raster forward = rasterOf(8, 7, White);
    Raster reversed = rasterOf(8, 7, White);
    drawBox(forward, 1, 2, 6, 6, Red, BoxFill::Solid, Black);
    drawBox(reversed, 6, 6, 1, 2, Red, BoxFill::Solid, Black);
    EXPECT_EQ(art(reversed, Legend), art(forward, Legend));
}

struct OutlineBands {
    int width;
    std::vector<int> nearBand; // columns (and rows) painted around the left (top) edge
    std::vector<int> farBand;  // around the right (bottom) edge
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OutlineBands& c, std::ostream* os)
{
    *os << "width " << c.width;
}

class RasterOutline : public testing::TestWithParam<OutlineBands> {};

// Box from 8 to 20: its covered pixels are 8..19, so the edges are pixels 8 and 19.
TEST_P(RasterOutline, a_wide_outline_is_centred_on_the_outermost_covered_pixels)
{
    const OutlineBands& c = GetParam();
    Raster r = rasterOf(30, 30, White);
    setPen(r, c.width, PenStyle::Solid);
    drawBox(r, 8, 8, 20, 20, Black, BoxFill::None, Red);

    // Row 14 and column 14 lie midway along the box, so each crosses both sides of the outline:
    // first the near band, then the far band, in ascending order.
    std::vector<int> expected = c.nearBand;
    expected.insert(expected.end(), c.farBand.begin(), c.farBand.end());
    EXPECT_EQ(paintedColumnsInRow(r, 14, White), expected);
    EXPECT_EQ(paintedRowsInColumn(r, 14, White), expected);

    // The outermost pixel of each band on the diagonal must be Black, as a square corner gives;
    // the pixel one further out must stay White.
    const int outer = c.nearBand.front();
    const int farOuter = c.farBand.back();
    EXPECT_EQ(pixelAt(r, outer, outer), Black) << "square corner";
    EXPECT_EQ(pixelAt(r, farOuter, farOuter), Black) << "square corner";
    EXPECT_EQ(pixelAt(r, outer - 1, outer - 1), White);
    EXPECT_EQ(pixelAt(r, farOuter + 1, farOuter + 1), White);
}

// Each band runs for width pixels starting at edge - width/2 (integer division). Width 4 on edge 8
// gives 6..9, and on edge 19 gives 17..20, so an even width puts its extra pixel on the lower side
// of both edges.
INSTANTIATE_TEST_SUITE_P(PenWidths, RasterOutline,
                         testing::Values(OutlineBands{1, {8}, {19}},
                                         OutlineBands{2, {7, 8}, {18, 19}},
                                         OutlineBands{3, {7, 8, 9}, {18, 19, 20}},
                                         OutlineBands{4, {6, 7, 8, 9}, {17, 18, 19, 20}},
                                         OutlineBands{5, {6, 7, 8, 9, 10}, {17, 18, 19, 20, 21}}));

TEST(RasterBox, the_cross_hatch_paints_the_diagonal_lattice_and_leaves_its_gaps)
{
    Raster r = rasterOf(16, 16, Yellow);
    // The outline lies just outside the raster, so only the fill shows.
    drawBox(r, -1, -1, 17, 17, Red, BoxFill::CrossHatch, Black);
    EXPECT_EQ(art(r, Legend), HatchPattern16);
}

TEST(RasterBox, the_cross_hatch_is_anchored_at_the_raster_origin_not_at_the_box)
{
    Raster r = rasterOf(16, 16, Yellow);
    // Corners 3,2 and 13,12 cover columns 3..12 and rows 2..11, so the interior is columns 4..11
    // (substr(4, 8)) and rows 3..10. Matching HatchPattern16 at the same absolute positions shows
    // that the box's corner does not shift the lattice.
    drawBox(r, 3, 2, 13, 12, Red, BoxFill::CrossHatch, Black);
    const Art picture = art(r, Legend);
    for (int y = 3; y <= 10; ++y)
        EXPECT_EQ(picture[y].substr(4, 8), HatchPattern16[y].substr(4, 8)) << "row " << y;
    // Rows 2 and 11 are the Red outline across all ten covered columns, and row 1 lies above the
    // box and keeps the background.
    EXPECT_EQ(picture[2].substr(3, 10), "oooooooooo");
    EXPECT_EQ(picture[11].substr(3, 10), "oooooooooo");
    EXPECT_EQ(picture[1], "................");
}

TEST(RasterBox, rounded_corners_leave_the_corner_pixels_untouched)
{
    Raster r = rasterOf(12, 12, White);
    // The final argument of 3 asks for rounded corners, with a Black outline and a Blue fill.
    drawBox(r, 1, 1, 11, 11, Black, BoxFill::Solid, Blue, 3);
    // The box's own corner pixels, at 1 and 10, must stay White because the rounding cuts them
    // off.
    for (auto [x, y] : {std::pair{1, 1}, {10, 1}, {1, 10}, {10, 10}})
        EXPECT_EQ(pixelAt(r, x, y), White) << x << "," << y;
    for (auto [x, y] : {std::pair{6, 1}, {1, 6}, {10, 6}, {6, 10}})
        EXPECT_EQ(pixelAt(r, x, y), Black) << x << "," << y;
    EXPECT_EQ(pixelAt(r, 6, 6), Blue);
    EXPECT_EQ(pixelAt(r, 3, 3), Blue) << "inside the rounding";
    // Rows and columns 0 and 11 lie outside the covered range 1..10 and must stay untouched.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(pixelAt(r, i, 0), White);
        EXPECT_EQ(pixelAt(r, i, 11), White);
        EXPECT_EQ(pixelAt(r, 0, i), White);
        EXPECT_EQ(pixelAt(r, 11, i), White);
    }
    // The outline is closed: every row crosses it on both sides.
    for (int y = 1; y <= 10; ++y) {
        // The first and last painted pixel of each row must belong to the outline, not the fill,
        // including the rows near the rounded corners.
        const std::vector<int> painted = paintedColumnsInRow(r, y, White);
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(pixelAt(r, painted.front(), y), Black) << "row " << y;
        EXPECT_EQ(pixelAt(r, painted.back(), y), Black) << "row " << y;
    }
}

TEST(RasterBox, a_dotted_outline_runs_three_pixels_on_and_three_off)
{
    Raster r = rasterOf(14, 5, White);
    setPen(r, 1, PenStyle::Dotted);
    // Box 0..12 covers columns 0..11, which read on, on, on, off, off, off and then repeat;
    // columns 12 and 13 are outside the box and untouched.
    drawBox(r, 0, 0, 12, 4, Black, BoxFill::None, Red);
    EXPECT_EQ(art(r, Legend)[0], "###...###.....");
}

TEST(RasterBox, a_dotted_pen_wider_than_one_pixel_draws_solid_as_gdi_does)
{
    Raster dotted = rasterOf(14, 10, White);
    Raster solid = rasterOf(14, 10, White);
    setPen(dotted, 2, PenStyle::Dotted);
    setPen(solid, 2, PenStyle::Solid);
    drawBox(dotted, 2, 2, 12, 8, Black, BoxFill::None, Red);
    drawBox(solid, 2, 2, 12, 8, Black, BoxFill::None, Red);
    EXPECT_EQ(art(dotted, Legend), art(solid, Legend));
}

TEST(RasterBox, boxes_reaching_far_outside_the_raster_are_clipped)
{
    for (BoxFill fill : {BoxFill::Solid, BoxFill::CrossHatch}) {
        Raster r = rasterOf(8, 8, White);
        setPen(r, 5, PenStyle::Solid);
        // The outline bands lie far outside the 8 by 8 raster, so only the Yellow fill shows, or
        // its hatch with White gaps, and both print as '.'.
        drawBox(r, -2000000000, -2000000000, 2000000000, 2000000000, Black, fill, Yellow);
        // This box spans the whole int range across but covers row 3 only; its top band, drawn
        // with the pen width of 5 still set, must paint row 3 Red across the raster.
        drawBox(r, INT_MIN, 3, INT_MAX, 4, Red, BoxFill::None, Yellow);
        const Art picture = art(r, Legend);
        EXPECT_EQ(picture[0], "........");
        EXPECT_EQ(picture[3], "oooooooo") << "the top band of the thin box";
    }
}

struct CopyCase {
    int x;
    int y;
    Art expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << "at " << c.x << "," << c.y;
}

class RasterCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(RasterCopy, copies_the_whole_source_clipped_to_the_target)
{
    const CopyCase& c = GetParam();
    // src is not cleared, because every one of its 9 pixels is painted below, each by a 1 by 1 box
    // whose outline and fill share one colour.
    Raster src = createRaster(3, 3);
    const Colour colours[3][3] = {{Red, Green, Blue}, {Black, Yellow, Red}, {Green, Blue, Black}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            drawBox(src, x, y, x + 1, y + 1, colours[y][x], BoxFill::Solid, colours[y][x]);
    Raster dst = rasterOf(5, 5, White);
    // The source's top-left pixel lands at c.x, c.y, and any part that falls outside dst is
    // dropped.
    copyRaster(src, dst, c.x, c.y);
    const std::map<Colour, char> legend = {{White, '.'}, {Red, 'r'},   {Green, 'g'},
                                           {Blue, 'b'},  {Black, 'k'}, {Yellow, 'y'}};
    EXPECT_EQ(art(dst, legend), c.expected);
}

// With offset -1,3, source columns 1..2 land on dst columns 0..1 and source rows 0..1 on dst rows
// 3..4, giving gb and yr. Offsets 5,0 and 0,-3 put the source wholly outside dst.
INSTANTIATE_TEST_SUITE_P(
    Offsets, RasterCopy,
    testing::Values(CopyCase{1, 1, {".....", ".rgb.", ".kyr.", ".gbk.", "....."}},
                    CopyCase{-1, 3, {".....", ".....", ".....", "gb...", "yr..."}},
                    CopyCase{3, -2, {"...gb", ".....", ".....", ".....", "....."}},
                    CopyCase{5, 0, {".....", ".....", ".....", ".....", "....."}},
                    CopyCase{0, -3, {".....", ".....", ".....", ".....", "....."}}));

TEST(RasterCopy, copying_a_raster_onto_itself_reads_every_pixel_before_overwriting_it)
{
    const std::map<Colour, char> legend = {{Red, 'a'}, {Green, 'b'}, {Blue, 'c'}, {Black, 'd'}};
    // Paints Red, Green, Blue and Black along the row when width is above 1, and down the column
    // otherwise, so the strip prints abcd under the legend.
    auto strip = [](int width, int height) {
        Raster r = createRaster(width, height);
        const Colour colours[] = {Red, Green, Blue, Black};
        for (int i = 0; i < 4; ++i) {
            const int x = width > 1 ? i : 0;
            const int y = width > 1 ? 0 : i;
            drawBox(r, x, y, x + 1, y + 1, colours[i], BoxFill::Solid, colours[i]);
        }
        return r;
    };
    Raster row = strip(4, 1);
    // Shifting right by one must give a kept at 0 and abc after it; a copy that wrote pixel 1
    // before reading it would carry a along and give aaaa.
    copyRaster(row, row, 1, 0);
    EXPECT_EQ(art(row, legend), (Art{"aabc"}));
    Raster column = strip(1, 4);
    copyRaster(column, column, 0, 1);
    EXPECT_EQ(art(column, legend), (Art{"a", "a", "b", "c"}));
    Raster up = strip(1, 4);
    // Shifting up, rows 0..2 take source rows 1..3 (b, c, d), and row 3, which no source pixel
    // reaches, keeps d.
    copyRaster(up, up, 0, -1);
    EXPECT_EQ(art(up, legend), (Art{"b", "c", "d", "d"}));
}

TEST(RasterPixels, colours_keep_red_in_the_lowest_byte_and_the_image_holds_true_rgb)
{
    // rgbColour(0x99, 0x66, 0x33) packs red lowest, giving 0x336699, while the image holds the
    // same pixel as qRgb with red highest.
    Raster r = rasterOf(2, 2, rgbColour(0x99, 0x66, 0x33));
    EXPECT_EQ(pixelAt(r, 1, 1), 0x00336699);
    const QImage& image = rasterImage(r);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x99, 0x66, 0x33));
}

TEST(RasterPixels, reading_outside_the_raster_gives_the_invalid_colour)
{
    Raster r = rasterOf(3, 2, White);
    // The int extremes must also count as outside.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}})
        EXPECT_EQ(pixelAt(r, x, y), -1) << x << "," << y;
    // A default-constructed Raster has no pixels, so any read on it gives -1 as well.
    EXPECT_EQ(pixelAt(Raster{}, 0, 0), -1);
}

TEST(RasterPixels, a_raster_of_no_size_takes_every_operation_without_effect)
{
    // Width 0 with height 5 means nothing can be painted, and copying in either direction must
    // leave other White.
    Raster r = createRaster(0, 5);
    EXPECT_EQ(rasterWidth(r), 0);
    clearRaster(r, White);
    drawBox(r, 0, 0, 4, 4, Black, BoxFill::CrossHatch, Red);
    drawLine(r, 0, 0, 4, 4, Black);
    Raster other = rasterOf(2, 2, White);
    copyRaster(r, other, 0, 0);
    copyRaster(other, r, 0, 0);
    EXPECT_EQ(art(other, Legend), (Art{"..", ".."}));
}
