#pragma once

#include "document/chart_import.h"
#include "document/chart_reading.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TableGrid;

// Something on the chart that belongs to nobody in the list: a box no line joins to the
// chart and no person's name opens (a note, a legend, a logo), or a line that reaches no
// person's box. Its cell is its master cell or the cell holding the line; text is a box's.
struct ChartHandItem {
    int row = 0;
    int column = 0;
    bool line = false;
    std::string text;
};

struct ChartMove {
    std::string name;
    std::string from; // empty: at the top of the chart
    std::string to;
};

struct ChartTitleChange {
    std::string name;
    std::string from;
    std::string to;
};

// What an update changed, the joiners, moves and title changes in the order of the list,
// those who left in the chart's reading order (rows, then columns).
struct ChartChangeReport {
    std::vector<std::string> joined;
    std::vector<std::string> left;
    std::vector<ChartMove> moved;
    std::vector<ChartTitleChange> retitled;
    std::vector<ChartHandItem> removed; // by force
};

// What an update did. When applied() is false nothing is to be written: the list was
// refused, the table has no template's size, or the new chart needs the cells of items
// added by hand (inTheWay) and the update was not forced.
struct ChartUpdateResult {
    std::optional<ChartRefusal> refusal;
    bool noTemplate = false;
    std::vector<ChartHandItem> inTheWay;
    std::vector<ChartWarning> warnings;
    ChartChangeReport report;
    TableTemplate tableTemplate{};
    bool templateChanged = false; // the chart no longer fitted its table's template
    int people = 0;

    bool applied() const { return !refusal && !noTemplate && inTheWay.empty(); }
};

// Lays the chart of current out again from a new list into updated (a whole table; current
// is not touched): on current's template while the chart fits it, otherwise on the one the
// import would choose, when every item added by hand is in the way. A person whose box is found on
// the current chart keeps its look (font, size, styles, colours, alignment, number format, picture,
// icon) and the text the user typed after the title; newcomers get the look the import gives their
// level. Items added by hand stay where they are when their cells are free; force drops
// those in the way. Photos come from the list, found through photos as the import finds them.
ChartUpdateResult updateChart(const TableGrid& current, std::string_view bytes,
                              ChartListFormat format, const ChartTextMetrics& metrics, bool force,
                              TableGrid& updated, const ChartPhotoSource& photos = {});
