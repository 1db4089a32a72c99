/*
 * Builds a per-row range-minimum table over the cover's tiles, then answers, by binary search over
 * that table, which column of a row range is the first or last one whose earliest covering place
 * is at or before a given order. finishRasterCover must run once the cover is complete;
 * hasCurrentMinima tells whether the table still matches the cover, and the search functions read
 * the table only.
 */
#include "platform/raster_cover_minima.h"

#include "platform/raster.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

const int* levelRow(const RasterCover& cover, int level, int row)
{
    // Layout is level-major, then row, then column, each level being one full rows x columns
    // plane.
    return cover.minima.least.data() +
           (std::size_t(level) * std::size_t(cover.rows) + std::size_t(row)) *
               std::size_t(cover.columns);
}

// The earliest place over columns [first, last] of the row.
int leastOf(const RasterCover& cover, int row, int first, int last)
{
    // Two windows of length 2^level, one starting at first and one ending at last, overlap and
    // together cover the range: for columns 3 to 9 the length is 7, so level 2 compares the
    // windows 3..6 and 6..9.
    const int level = std::bit_width(unsigned(last - first + 1)) - 1;
    const int* tiles = levelRow(cover, level, row);
    return std::min(tiles[first], tiles[last - (1 << level) + 1]);
}

} // namespace

void finishRasterCover(RasterCover& cover)
{
    CoverRowMinima& m = cover.minima;
    // A cover of nothing is answered at the first tile looked at.
    if (cover.columns <= 0 || cover.rows <= 0 || cover.uncovered == cover.columns * cover.rows) {
        m = {};
        return;
    }
    // Enough levels for a run as long as the row: 10 columns give 4 levels, for runs of 1, 2, 4
    // and 8.
    m.levels = std::bit_width(unsigned(cover.columns));
    const std::size_t plane = std::size_t(cover.rows) * std::size_t(cover.columns);
    m.least.resize(std::size_t(m.levels) * plane);
    std::copy(cover.coveredBy.begin(), cover.coveredBy.end(), m.least.begin());
    for (int level = 1; level < m.levels; ++level) {
        const int half = 1 << (level - 1);
        for (int row = 0; row < cover.rows; ++row) {
            const int* from = levelRow(cover, level - 1, row);
            int* to =
                m.least.data() + (std::size_t(level) * std::size_t(cover.rows) + std::size_t(row)) *
                                     std::size_t(cover.columns);
            // Only starts whose whole window fits in the row are filled; leastOf never reads past
            // them for ranges within the row.
            for (int column = 0; column + 2 * half <= cover.columns; ++column)
                to[column] = std::min(from[column], from[column + half]);
        }
    }
    m.uncoveredWhenMade = cover.uncovered;
}

bool hasCurrentMinima(const RasterCover& cover)
{
    return cover.columns > 0 && cover.minima.uncoveredWhenMade == cover.uncovered &&
           cover.minima.least.size() == std::size_t(cover.minima.levels) * std::size_t(cover.rows) *
                                            std::size_t(cover.columns);
}

int firstShownTile(const RasterCover& cover, int row, int first, int last, int order)
{
    if (first > last || leastOf(cover, row, first, last) > order)
        return -1;
    while (first < last) {
        // Choosing the lower middle and keeping it in the left half narrows to the leftmost shown
        // column; an uncovered tile, being negative, always counts as shown.
        const int middle = first + (last - first) / 2;
        if (leastOf(cover, row, first, middle) <= order)
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

int lastShownTile(const RasterCover& cover, int row, int first, int last, int order)
{
    if (first > last || leastOf(cover, row, first, last) > order)
        return -1;
    while (first < last) {
        // The upper middle is needed here: with the lower one, first == middle whenever last is
        // first + 1, and the loop would never end.
        const int middle = first + (last - first + 1) / 2;
        if (leastOf(cover, row, middle, last) <= order)
            first = middle;
        else
            last = middle - 1;
    }
    return last;
}
