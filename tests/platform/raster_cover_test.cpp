#include "platform/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include <memory>
#include <string>

namespace {

constexpr Colour Before = 0x123456;
constexpr Colour Pen = 0x00FF00;

bool everyPixelIs(const Raster& r, Colour colour)
{
    for (int y = 0; y < rasterHeight(r); ++y)
        for (int x = 0; x < rasterWidth(r); ++x)
            if (pixelAt(r, x, y) != colour)
                return false;
    return true;
}

struct CoverCase {
    const char* name;
    bool line; // a line, else a box outline
    int x1, y1, x2, y2;
    int penWidth;
    bool painted; // every pixel takes the pen's colour
    bool claimed; // the predicate says so (it knows straight lines and single bands only)
};

// Each case is drawn on a 20 x 16 raster: a cover is claimed only where every pixel really
// takes the pen's colour, and for the straight lines and bands of wide pens it is claimed.
TEST(RasterCover, a_cover_is_claimed_only_where_every_pixel_is_painted)
{
    const CoverCase cases[] = {
        {"thin_line", true, 0, 8, 20, 8, 1, false, false},
        {"wide_horizontal_line", true, 0, 8, 20, 8, 16, true, true},
        {"wide_line_one_short", true, 0, 8, 19, 8, 16, false, false}, // the end point is left out
        {"wide_line_backwards", true, 19, 8, -1, 8, 16, true, true},
        {"band_off_by_one_row", true, 0, 9, 20, 9, 16, false, false},
        {"band_with_room_to_spare", true, -500, 9, 900, 9, 99, true, true},
        {"wide_vertical_line", true, 10, 0, 10, 16, 20, true, true},
        {"vertical_band_too_narrow", true, 10, 0, 10, 16, 19, false, false},
        {"vertical_line_far_away", true, 500, 0, 500, 16, 400, false, false},
        {"diagonal_line", true, 0, 0, 20, 16, 60, true, false},
        {"point", true, 5, 5, 5, 5, 60, false, false},
        {"box_whose_top_band_covers", false, -10, 5, 40, 60, 40, true, true},
        {"box_whose_left_band_covers", false, 8, -30, 200, 200, 40, true, true},
        {"small_box_with_a_wide_pen", false, 8, 6, 12, 10, 40, true, true},
        {"box_band_short_of_an_edge", false, 21, -30, 200, 200, 40, false, false},
        {"thin_box", false, -1, -1, 21, 17, 1, false, false},
        {"empty_box", false, 5, 5, 5, 30, 100, false, false},
    };
    for (const CoverCase& c : cases) {
        Raster r = createRaster(20, 16);
        clearRaster(r, Before);
        setPen(r, c.penWidth, PenStyle::Solid);
        const bool claimed = c.line ? lineCoversRaster(r, c.x1, c.y1, c.x2, c.y2)
                                    : boxOutlineCoversRaster(r, c.x1, c.y1, c.x2, c.y2);
        if (c.line)
            drawLine(r, c.x1, c.y1, c.x2, c.y2, Pen);
        else
            drawBox(r, c.x1, c.y1, c.x2, c.y2, Pen, BoxFill::None, 0);
        EXPECT_EQ(everyPixelIs(r, Pen), c.painted) << c.name;
        EXPECT_EQ(claimed, c.claimed) << c.name;
    }
}

TEST(RasterCover, a_dotted_pen_never_covers)
{
    Raster r = createRaster(20, 16);
    setPen(r, 1, PenStyle::Dotted);
    EXPECT_FALSE(lineCoversRaster(r, 0, 0, 20, 0));
    EXPECT_FALSE(boxOutlineCoversRaster(r, 0, 0, 1, 1));
}

} // namespace

struct TextCoverCase {
    int pixels;
    int escapement;
    const char16_t* text;
};

std::shared_ptr<const RasterFont> hugeFont(const TextCoverCase& c)
{
    FontRequest request;
    request.face = "DejaVu Sans";
    request.height = -c.pixels;
    request.escapement = c.escapement;
    request.orientation = c.escapement;
    return createFont(request);
}

// Huge letters printed at many places over a 64 x 48 raster: every tile the cover claims is
// painted wholly in the text colour, whatever lay below; and the letters are large enough that
// some places claim tiles and some the whole raster.
TEST(RasterCover, tiles_claimed_by_huge_letters_are_painted_wholly_in_the_text_colour)
{
    const TextCoverCase cases[] = {
        {1200, 0, u"lW"},    {1500, -900, u"ab"}, {2000, 900, u"Mo"},
        {2000, 1800, u"Hl"}, {2500, -450, u"l"},
    };
    for (const TextCoverCase& c : cases) {
        const auto font = hugeFont(c);
        int claimedTiles = 0;
        int wholeRasters = 0;
        for (int y = -2 * c.pixels; y <= 2 * c.pixels; y += c.pixels / 10) {
            for (int x = -2 * c.pixels; x <= 2 * c.pixels; x += c.pixels / 10) {
                Raster r = createRaster(64, 48);
                clearRaster(r, Before);
                RasterCover cover = startRasterCover(r);
                addTextLineCover(cover, r, *font, c.text, x, y, 0);
                selectFont(r, font);
                setTextColour(r, Pen);
                setTextPosition(r, x, y);
                printLine(r, c.text);
                for (int ty = 0; ty < cover.rows; ++ty)
                    for (int tx = 0; tx < cover.columns; ++tx) {
                        if (cover.coveredBy[std::size_t(ty * cover.columns + tx)] < 0)
                            continue;
                        ++claimedTiles;
                        for (int py = ty * CoverTile; py < std::min(48, (ty + 1) * CoverTile); ++py)
                            for (int px = tx * CoverTile; px < std::min(64, (tx + 1) * CoverTile);
                                 ++px)
                                ASSERT_EQ(pixelAt(r, px, py), Pen)
                                    << c.pixels << " " << c.escapement << " at " << x << "," << y;
                    }
                if (coversRaster(cover)) {
                    ++wholeRasters;
                    EXPECT_TRUE(everyPixelIs(r, Pen));
                }
            }
        }
        EXPECT_GT(claimedTiles, 0) << c.pixels << " " << c.escapement;
        EXPECT_GT(wholeRasters, 0) << c.pixels << " " << c.escapement;
    }
}

// The coarse picture huge letters are judged by, against the pixels printed. Every pixel the
// letters paint wholly lies in a tile the picture says they reach. And as the painter reads
// the picture, with a tile of margin: every pixel they change lies next to such a tile, and
// every tile filled wholly together with its neighbours is painted wholly in the text colour.
TEST(RasterCover, the_coarse_picture_of_huge_letters_holds_every_pixel_they_paint)
{
    const TextCoverCase cases[] = {
        {300, 0, u"VAW"},
        {900, -900, u"lWa"},
        {1200, 450, u"Mo"},
        {2000, 900, u"AV"},
    };
    for (const TextCoverCase& c : cases) {
        const auto font = hugeFont(c);
        int wholeTiles = 0;
        for (int y = -2 * c.pixels; y <= c.pixels; y += c.pixels / 7 + 3) {
            for (int x = -2 * c.pixels; x <= c.pixels; x += c.pixels / 7 + 5) {
                Raster r = createRaster(64, 48);
                clearRaster(r, Before);
                selectFont(r, font);
                setTextColour(r, Pen);
                setTextPosition(r, x, y);
                printLine(r, c.text);
                const QImage coarse = coarseLineCover(r, *font, c.text, x, y);
                // The picture around a tile, the tile itself in the middle.
                const auto around = [&](int tx, int ty, auto test) {
                    for (int dy = 0; dy < 3; ++dy)
                        for (int dx = 0; dx < 3; ++dx)
                            if (!test(coarse.constScanLine(ty + dy)[tx + dx]))
                                return false;
                    return true;
                };
                const std::string where = std::to_string(c.pixels) + " " +
                                          std::to_string(c.escapement) + " at " +
                                          std::to_string(x) + "," + std::to_string(y);
                for (int py = 0; py < 48; ++py) {
                    for (int px = 0; px < 64; ++px) {
                        const int tx = px / CoverTile;
                        const int ty = py / CoverTile;
                        const Colour pixel = pixelAt(r, px, py);
                        if (pixel == Pen) {
                            ASSERT_NE(coarse.constScanLine(ty + 1)[tx + 1], 0)
                                << where << " pixel " << px << "," << py;
                        }
                        if (pixel != Before) {
                            ASSERT_FALSE(around(tx, ty, [](int v) { return v == 0; }))
                                << where << " pixel " << px << "," << py;
                        }
                    }
                }
                for (int ty = 0; ty < coarse.height() - 2; ++ty)
                    for (int tx = 0; tx < coarse.width() - 2; ++tx) {
                        if (!around(tx, ty, [](int v) { return v == 255; }))
                            continue;
                        ++wholeTiles;
                        for (int py = ty * CoverTile; py < std::min(48, (ty + 1) * CoverTile); ++py)
                            for (int px = tx * CoverTile; px < std::min(64, (tx + 1) * CoverTile);
                                 ++px)
                                ASSERT_EQ(pixelAt(r, px, py), Pen) << where;
                    }
            }
        }
        EXPECT_GT(wholeTiles, 0) << c.pixels;
    }
}
