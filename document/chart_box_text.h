#pragma once

#include "document/chart_layout.h"
#include "document/chart_tree.h"
#include "document/table_template.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How the table's default font measures text: the width of a string in pixels and the height
// of a printed line. The document has no fonts; the caller measures with the raster's.
struct ChartTextMetrics {
    std::function<int(std::u16string_view)> width;
    int lineHeight = 15;
};

// A person's texts in UTF-16 with their measured widths; the title is measured with the
// blank that separates it from the name, since the cell's layout carries that blank to the
// start of the title's line.
struct MeasuredPerson {
    std::u16string name;
    std::u16string title;
    int nameWidth = 0;
    int titleWidth = 0;
};

std::vector<MeasuredPerson> measurePeople(const ChartTree& tree, const ChartTextMetrics& metrics);

// The boxes on one template: each person's box size (all boxes of one level equally high),
// the text the box shows (the name, and the title after a blank so that it breaks onto the
// second line), and a warning for every name or title cut with "…" to the widest box.
struct ChartBoxes {
    std::vector<ChartBoxSize> sizes;
    std::vector<std::u16string> texts;
    std::vector<ChartWarning> warnings;
};

// Without withTexts only the sizes (and warnings) are worked out: what trying a template needs,
// at a fraction of the measuring.
ChartBoxes chartBoxes(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                      const TableTemplate& tableTemplate, const ChartTextMetrics& metrics,
                      bool withTexts = true);

// The text area of a box n cells long, as the painter gives it to the cell text.
int chartTextArea(int cells, int cellSize);

// The widest box a template allows, in cells: a third of the page, so that a level always has
// room for three boxes.
int widestChartBox(const TableTemplate& tableTemplate);
