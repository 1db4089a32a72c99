/*
 * Marks runs of tiles as covered in the drawing order, using per-row links that skip tiles already
 * marked, with path halving as the walk follows them. The link array is built lazily on the first
 * call, or again whenever the cover's size no longer matches it.
 */
#include "platform/raster_cover_skips.h"

#include "platform/raster.h"

#include <cstddef>
#include <numeric>

namespace {

std::size_t rowStart(const RasterCover& cover, int row)
{
    return std::size_t(row) * std::size_t(cover.columns + 1);
}

// The first tile at or after column that may be uncovered, halving the links on the way.
int nextOpen(std::vector<int>& next, std::size_t start, int column)
{
    // A tile that links to itself may still be open; the extra slot at the row's end always links
    // to itself, so every walk stops there.
    while (next[start + std::size_t(column)] != column) {
        int& link = next[start + std::size_t(column)];
        // Path halving: each visited link is pointed two steps on, so later walks over the same
        // stretch get shorter.
        link = next[start + std::size_t(link)];
        column = link;
    }
    return column;
}

} // namespace

void markTileRun(RasterCover& cover, int row, int first, int last, int order)
{
    std::vector<int>& next = cover.skips.next;
    const std::size_t size = std::size_t(cover.rows) * std::size_t(cover.columns + 1);
    if (next.size() != size) {
        next.resize(size);
        for (int r = 0; r < cover.rows; ++r)
            std::iota(next.begin() + std::ptrdiff_t(rowStart(cover, r)),
                      next.begin() + std::ptrdiff_t(rowStart(cover, r + 1)), 0);
    }
    const std::size_t start = rowStart(cover, row);
    int* tiles = cover.coveredBy.data() + std::size_t(row) * std::size_t(cover.columns);
    for (int column = nextOpen(next, start, first); column < last;
         column = nextOpen(next, start, column + 1)) {
        if (tiles[column] < 0) {
            tiles[column] = order;
            --cover.uncovered;
        }
        // Linking a visited tile to its neighbour lets later runs jump it: after marking 2 to 5, a
        // run from 0 to 8 steps from 2 straight to 5.
        next[start + std::size_t(column)] = column + 1;
    }
}
