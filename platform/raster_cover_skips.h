#pragma once

#include <vector>

struct RasterCover;

// For each row of a cover's tiles, a link from each tile to the next one to its right that may
// still be uncovered, so that a rectangle added to the cover visits each of its tiles once at
// most over all additions. Thousands of boxes reaching across the whole canvas (a pen or a
// cell thousands of pixels wide) would otherwise each walk every tile they overlap.
// A link only ever jumps over covered tiles; tiles covered by other means are found covered
// when the walk reaches them.
struct CoverRowSkips {
    std::vector<int> next; // rows x (columns + 1); the last of each row ends it
};

// Marks the uncovered tiles of row from first up to (not including) last as covered at that
// place in the drawing order, exactly as marking each of them in turn would.
void markTileRun(RasterCover& cover, int row, int first, int last, int order);
