#pragma once

#include <vector>

struct RasterCover;

// For each row of a finished cover's tiles, the earliest place in the drawing order over every
// run of 1, 2, 4, ... tiles, so that whether a rectangle of tiles holds one that drawing after
// some place leaves showing costs a look or two per row rather than one per tile. Thousands of
// boxes reaching across the canvas each ask that over most of it.
struct CoverRowMinima {
    int levels = 0;
    // The cover's count of uncovered tiles when they were made: adding to a cover only ever
    // covers tiles, so a different count means they no longer hold.
    int uncoveredWhenMade = -1;
    std::vector<int> least; // levels x rows x columns
};

// Makes the minima of a cover that nothing more is added to (none for a cover of nothing).
void finishRasterCover(RasterCover& cover);
bool hasCurrentMinima(const RasterCover& cover);

// With current minima: the first (last) column of the row in [first, last] whose tile is
// painted wholly by nothing later than order (or by nothing), or -1 when none is.
int firstShownTile(const RasterCover& cover, int row, int first, int last, int order);
int lastShownTile(const RasterCover& cover, int row, int first, int last, int order);
