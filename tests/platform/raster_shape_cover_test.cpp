/*
 * Checks that a raster cover claims only tiles that a shape paints completely. Each shape is drawn
 * on a 61 by 45 raster filled with Before, and the same shape is added to a cover under the id 7.
 * Every claimed tile must be Pen in every pixel. The uncovered count must equal the number of
 * tiles left unclaimed. Every changed pixel must lie inside lineReach or boxReach. A table of
 * fixed cases also sets a lower bound on claims, and 3000 random shapes check the rules above.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr Colour Before = 0x123456;
// The outline and the fill both use this colour, so a claimed tile must be uniform in it; the
// colour differs from Before, so changed pixels can be detected.
constexpr Colour Pen = 0x00FF00;

struct Shape {
    bool line; // else a box
    int x1, y1, x2, y2;
    int penWidth;
    bool solid; // a box's fill
};

std::string describe(const Shape& s)
{
    return std::string(s.line ? "line " : "box ") + std::to_string(s.x1) + "," +
           std::to_string(s.y1) + " " + std::to_string(s.x2) + "," + std::to_string(s.y2) +
           " pen " + std::to_string(s.penWidth) + (s.solid ? " solid" : "");
}

// Draws the shape on a raster whose size is no multiple of the tile, adds it to a cover, and
// checks that every tile it claims is painted in every pixel and that nothing is painted
// outside its reach. Returns how many tiles it claimed.
int checkShape(const Shape& s)
{
    Raster r = createRaster(61, 45);
    clearRaster(r, Before);
    setPen(r, s.penWidth, PenStyle::Solid);
    RasterCover cover = startRasterCover(r);
    QRect reach;
    if (s.line) {
        drawLine(r, s.x1, s.y1, s.x2, s.y2, Pen);
        addLineCover(cover, r, s.x1, s.y1, s.x2, s.y2, 7);
        reach = lineReach(r, s.x1, s.y1, s.x2, s.y2);
    } else {
        drawBox(r, s.x1, s.y1, s.x2, s.y2, Pen, s.solid ? BoxFill::Solid : BoxFill::None, Pen);
        addBoxCover(cover, r, s.x1, s.y1, s.x2, s.y2, s.solid, 7);
        reach = boxReach(r, s.x1, s.y1, s.x2, s.y2);
    }
    int claimed = 0;
    for (int row = 0; row < cover.rows; ++row)
        for (int column = 0; column < cover.columns; ++column) {
            // coveredBy is stored row by row with columns entries per row; a negative entry means
            // no shape claimed the tile.
            const int by = cover.coveredBy[std::size_t(row * cover.columns + column)];
            if (by < 0)
                continue;
            EXPECT_EQ(by, 7) << describe(s);
            ++claimed;
            // The std::min bounds cut the last row and column of tiles at the raster's edge, so a
            // claimed edge tile is only checked where it has pixels.
            for (int y = row * CoverTile; y < std::min(row * CoverTile + CoverTile, 45); ++y)
                for (int x = column * CoverTile; x < std::min(column * CoverTile + CoverTile, 61);
                     ++x)
                    if (pixelAt(r, x, y) != Pen) {
                        ADD_FAILURE() << describe(s) << ": tile " << column << "," << row
                                      << " claimed but " << x << "," << y << " not painted";
                        // Stops at the first unpainted pixel, so one bad shape reports a single
                        // failure.
                        return claimed;
                    }
        }
    // The cover's own count of free tiles must agree with the claims counted above.
    EXPECT_EQ(cover.uncovered, cover.columns * cover.rows - claimed) << describe(s);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 61; ++x)
            if (pixelAt(r, x, y) != Before && !reach.contains(x, y)) {
                ADD_FAILURE() << describe(s) << ": " << x << "," << y << " painted outside reach";
                return claimed;
            }
    return claimed;
}

TEST(RasterShapeCover, claims_only_tiles_that_a_shape_paints_wholly)
{
    struct Case {
        const char* name;
        Shape shape;
        // The least number of tiles a case must claim; where it is zero, the case must claim none
        // at all.
        int claimedAtLeast;
    };
    const Case cases[] = {
        {"thin_line_claims_nothing", {true, 0, 20, 61, 20, 1, false}, 0},
        {"wide_straight_line", {true, 0, 20, 61, 20, 16, false}, 8},
        {"wide_line_backwards", {true, 60, 20, -1, 20, 16, false}, 8},
        {"wide_vertical_line", {true, 30, 44, 30, -100, 20, false}, 5},
        {"aslant_wide_line", {true, -10, -5, 80, 50, 30, false}, 10},
        {"steep_wide_line", {true, 20, -10, 35, 60, 24, false}, 6},
        {"aslant_pen_of_thousands", {true, 5, 0, 45, 600, 32767, false}, 48},
        {"point_claims_nothing", {true, 5, 5, 5, 5, 60, false}, 0},
        {"filled_box", {false, 3, 3, 50, 40, 1, true}, 20},
        {"box_past_the_edges", {false, -9, -9, 90, 90, 1, true}, 48},
        {"upside_down_box", {false, 50, 40, 3, 3, 1, true}, 20},
        {"thin_unfilled_box_claims_nothing", {false, 3, 3, 50, 40, 1, false}, 0},
        {"wide_outline", {false, 10, 10, 50, 35, 17, false}, 8},
        {"empty_box", {false, 5, 5, 5, 30, 100, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int claimed = checkShape(c.shape);
        EXPECT_GE(claimed, c.claimedAtLeast);
        if (c.claimedAtLeast == 0) {
            EXPECT_EQ(claimed, 0);
        }
    }
}

TEST(RasterShapeCover, random_shapes_never_claim_a_tile_they_leave_unpainted)
{
    std::mt19937 random(19);
    std::uniform_int_distribution<int> coordinate(-120, 180);
    std::uniform_int_distribution<int> pen(1, 90);
    for (int k = 0; k < 3000; ++k) {
        // k % 2 alternates lines and boxes; k % 7 gives every seventh shape a 40000 pen, beyond
        // the 32767 used elsewhere; k % 3 fills every third box.
        const Shape s{k % 2 == 0,         coordinate(random), coordinate(random),
                      coordinate(random), coordinate(random), k % 7 == 0 ? 40000 : pen(random),
                      k % 3 == 0};
        checkShape(s);
        // Stops at the first failing shape so its own messages are not buried.
        if (HasFailure())
            return;
    }
}

} // namespace
