#include "platform/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>

// The per-row skip links and minima of a cover against the plain walk over every tile.

namespace {

RasterCover emptyCover(int columns, int rows)
{
    RasterCover cover;
    cover.columns = columns;
    cover.rows = rows;
    cover.coveredBy.assign(std::size_t(columns) * std::size_t(rows), -1);
    cover.uncovered = columns * rows;
    return cover;
}

void plainMark(RasterCover& cover, int row, int first, int last, int order)
{
    for (int column = first; column < last; ++column) {
        int& tile =
            cover.coveredBy[std::size_t(row) * std::size_t(cover.columns) + std::size_t(column)];
        if (tile < 0) {
            tile = order;
            --cover.uncovered;
        }
    }
}

// Runs of random rectangles added from the last place in the order to the first, with single
// tiles covered behind the links' back (as aslant lines and letters do) in between.
TEST(CoverRowSkips, MarkExactlyTheTilesThePlainWalkMarks)
{
    std::mt19937 random(5);
    for (int trial = 0; trial < 200; ++trial) {
        const int columns = 1 + int(random() % 40);
        const int rows = 1 + int(random() % 12);
        RasterCover fast = emptyCover(columns, rows);
        RasterCover plain = emptyCover(columns, rows);
        for (int order = 60; order >= 0; --order) {
            if (random() % 4 == 0) {
                const int row = int(random() % unsigned(rows));
                const int column = int(random() % unsigned(columns));
                plainMark(fast, row, column, column + 1, order);
                plainMark(plain, row, column, column + 1, order);
                continue;
            }
            const int top = int(random() % unsigned(rows));
            const int bottom = top + int(random() % unsigned(rows - top + 1));
            const int left = int(random() % unsigned(columns + 1));
            const int right = left + int(random() % unsigned(columns - left + 1));
            for (int row = top; row < bottom; ++row) {
                markTileRun(fast, row, left, right, order);
                plainMark(plain, row, left, right, order);
            }
            ASSERT_EQ(fast.coveredBy, plain.coveredBy) << "trial " << trial << " order " << order;
            ASSERT_EQ(fast.uncovered, plain.uncovered);
        }
    }
}

// A finished cover answers, for every run of a row and every place in the order, the first
// and last tile that nothing later paints wholly, as the plain walk does; adding to it after
// it was finished makes the minima stale, and they are then not used.
TEST(CoverRowMinima, AnswerAsThePlainWalkAndGoStaleWhenAddedTo)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 100; ++trial) {
        const int columns = 1 + int(random() % 70);
        const int rows = 1 + int(random() % 5);
        RasterCover cover = emptyCover(columns, rows);
        for (int& tile : cover.coveredBy)
            if (random() % 3 != 0) {
                tile = int(random() % 30);
                --cover.uncovered;
            }
        finishRasterCover(cover);
        ASSERT_EQ(hasCurrentMinima(cover), cover.uncovered < columns * rows);
        if (!hasCurrentMinima(cover))
            continue;
        for (int row = 0; row < rows; ++row) {
            const int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(columns);
            for (int first = 0; first < columns; ++first)
                for (int last = first; last < columns; ++last)
                    for (int order = -1; order < 31; ++order) {
                        int expectFirst = -1;
                        int expectLast = -1;
                        for (int c = first; c <= last; ++c)
                            if (tiles[c] <= order) {
                                if (expectFirst < 0)
                                    expectFirst = c;
                                expectLast = c;
                            }
                        ASSERT_EQ(firstShownTile(cover, row, first, last, order), expectFirst)
                            << "trial " << trial << " row " << row << " [" << first << ", " << last
                            << "] order " << order;
                        ASSERT_EQ(lastShownTile(cover, row, first, last, order), expectLast);
                    }
        }
        if (cover.uncovered > 0) {
            const auto open = std::find(cover.coveredBy.begin(), cover.coveredBy.end(), -1) -
                              cover.coveredBy.begin();
            markTileRun(cover, int(open / columns), int(open % columns), int(open % columns) + 1,
                        3);
            EXPECT_FALSE(hasCurrentMinima(cover));
        }
    }
}

// hiddenByLaterDrawing gives the same answers with and without the minima.
TEST(CoverRowMinima, HiddenByLaterDrawingAgreesWithThePlainWalk)
{
    std::mt19937 random(3);
    for (int trial = 0; trial < 50; ++trial) {
        RasterCover cover = emptyCover(9, 7);
        for (int& tile : cover.coveredBy)
            if (random() % 5 != 0) {
                tile = int(random() % 20);
                --cover.uncovered;
            }
        RasterCover finished = cover;
        finishRasterCover(finished);
        for (int k = 0; k < 200; ++k) {
            const QRectF area(double(random() % 90) - 10, double(random() % 70) - 10,
                              double(random() % 40) + 0.5, double(random() % 40) + 0.5);
            const int order = int(random() % 22) - 1;
            ASSERT_EQ(hiddenByLaterDrawing(finished, area, order),
                      hiddenByLaterDrawing(cover, area, order));
        }
    }
}

} // namespace
