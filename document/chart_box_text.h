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

// A person's texts in UTF-16 with their measured widths. The title has a line of its own,
// after a line break, so each is measured alone.
struct MeasuredPerson {
    std::u16string name;
    std::u16string title;
    int nameWidth = 0;
    int titleWidth = 0;
};

std::vector<MeasuredPerson> measurePeople(const ChartTree& tree, const ChartTextMetrics& metrics);

// How a template's boxes are sized, from the roomiest to the most compact. Roomy keeps a whole
// cell between the text and each side of its box, Comfortable half a cell (either less only
// where a box would grow past the widest); Snug keeps only the least margin that holds the
// text off the outline. In these, the reports of one manager share one width, that of the
// widest among them, so that a row reads evenly. Ragged gives each box its own width and only
// the narrow margin boxes had before they had room: the last resort, for a chart that fits no
// other way, so that every list imported before still fits.
enum class ChartBoxSpacing { Roomy, Comfortable, Snug, Ragged };

// The line break that puts a box's title on the line below its name.
constexpr char16_t ChartLineBreak = u'\n';

// The boxes on one template: each person's box size (all boxes of one level equally high),
// the text the box shows (the name, and the title on its own line after a line break), and a
// warning for every name or title cut with "…" to the widest box.
struct ChartBoxes {
    std::vector<ChartBoxSize> sizes;
    std::vector<std::u16string> texts;
    std::vector<ChartWarning> warnings;
};

// Without withTexts only the sizes (and warnings) are worked out: what trying a template needs.
ChartBoxes chartBoxes(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                      const TableTemplate& tableTemplate, const ChartTextMetrics& metrics,
                      ChartBoxSpacing spacing = ChartBoxSpacing::Roomy, bool withTexts = true);

// How many names and how many titles the widest box of a template cuts.
struct ChartCuts {
    int names = 0;
    int titles = 0;

    auto operator<=>(const ChartCuts&) const = default;
};
ChartCuts chartCuts(const std::vector<MeasuredPerson>& people, const TableTemplate& tableTemplate);

// The text area of a box n cells long, as the painter gives it to the cell text.
int chartTextArea(int cells, int cellSize);

// The widest box a template allows, in cells: a third of the page, so that a level always has
// room for three boxes.
int widestChartBox(const TableTemplate& tableTemplate);
