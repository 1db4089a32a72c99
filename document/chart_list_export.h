#pragma once

#include "document/chart_reading.h"

#include <string>

struct TableGrid;

// A chart as a list the import reads: the header "id,name,manager,title,colour" (and
// "photo" when some box has a picture), then one line per box with a name, each manager
// before the people under it, people under one manager from left to right. Ids are numbers
// in the order of the lines. The colour is written only where the box's background is not
// what the import gives its level, so that importing the list again gives the same chart.
// Within a manager's reports, the boxes hanging in a list come first (where the import puts
// them) or last.
enum class ChartListOrder { AsPlaced, ListsLast };
std::string chartListCsv(const TableGrid& grid, const ChartReading& chart,
                         ChartListOrder order = ChartListOrder::AsPlaced);

// The list of a chart that imports as the chart stands, where an order of the reports does:
// a list does not say which reports the import hung in a list, and in another order the
// import may find room for them side by side. Each order is tried by importing it.
std::string chartListFor(const TableGrid& grid, const ChartReading& chart,
                         const ChartTextMetrics& metrics);

// What exporting a chart gives: the list, the number of people in it, and the cells (row,
// column) of each group of boxes joined ambiguously.
struct ChartListExport {
    std::string csv;
    int people = 0;
    std::vector<std::vector<std::pair<int, int>>> ambiguousCells;
};
ChartListExport exportChartList(const TableGrid& grid, const ChartTextMetrics& metrics);
