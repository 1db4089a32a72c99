#pragma once

#include "document/chart_template_choice.h"
#include "document/chart_tree.h"

struct TableGrid;
struct UndoStore;

// Writes the chart as a fresh table of the fit's template: every box a block of table cells
// merged across and down exactly as the merge commands leave them, its text centred on the
// master, its background from the level's colour or the list's; connector lines in the free
// cells between the boxes exactly as Create line leaves them. The chart is centred across
// the page with a free row above it when there is room. A box with a photo starts with a
// square merged cell holding the picture, as the picture tool leaves one. The undo store is
// emptied, as by New.
void buildChartGrid(TableGrid& grid, UndoStore& undo, const ChartTree& tree, const ChartFit& fit);

// The boxes of the fit where buildChartGrid puts them on the page, by person.
std::vector<ChartBoxPlacement> placedChartBoxes(const ChartFit& fit);

// The background of a level's boxes when the list gives none.
Colour chartLevelColour(int depth);
