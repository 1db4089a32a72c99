#pragma once

#include "document/chart_tree.h"

#include <vector>

// The size of a person's box in cells; the width is always even, so that the line down from
// a box starts at its centre, in the gap between two columns. A box with a photo keeps a
// square of photo x photo cells at its left for it; the text has the columns after it.
struct ChartBoxSize {
    int columns = 2;
    int rows = 1;
    int photo = 0;

    bool operator==(const ChartBoxSize&) const = default;
};

// Where a person's box lies on the grid, in cells from the chart's top-left corner. anchor
// is the column whose left gap carries the person's connector lines; a box in a stacked
// list hangs to the right of its manager's anchor instead of below its centre.
struct ChartBoxPlacement {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 2;
    int anchor = 1;
    bool stacked = false;
    int photo = 0; // columns of the photo's square at the box's left, 0 for none
};

struct ChartLayout {
    std::vector<ChartBoxPlacement> boxes; // by person
    int rows = 0;
    int columns = 0;
};

// Columns between neighbouring boxes of one level.
constexpr int ChartGapColumns = 1;
// Free rows between a level's boxes and the next level: one for the line down from the
// manager, one for the line across the reports.
constexpr int ChartConnectorRows = 2;

// How far the layout goes to make a wide chart narrower: not at all; by hanging the reports of
// a manager whose reports are all leaves in a vertical list below the manager; or also by
// hanging the leaf reports of a manager who has others in one list beside those others.
enum class ChartStacking { None, AllLeafReports, LeafReports };

// Lays the forest out as a tidy tree, the tops side by side. Levels are bands of rows as
// high as the highest box of the band plus the connector rows; a stacked list goes one band
// deeper per report, so that it never runs into a neighbouring subtree.
ChartLayout layoutChart(const ChartTree& tree, const std::vector<ChartBoxSize>& sizes,
                        ChartStacking stacking);

// The reports of a manager that the stacking hangs in a list (in the order of the list),
// empty when they stand side by side.
std::vector<int> stackedReports(const ChartTree& tree, int person, ChartStacking stacking);
