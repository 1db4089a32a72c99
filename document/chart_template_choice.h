#pragma once

#include "document/chart_box_text.h"
#include "document/chart_layout.h"
#include "document/chart_tree.h"
#include "document/table_template.h"

#include <optional>
#include <vector>

// Which templates an import may use: one forced by name, or any, the requested orientation
// first (across, as the page is printed, unless vertical is asked for).
struct ChartTemplateRequest {
    std::optional<TableTemplate> forced;
    bool vertical = false;
};

// The chart on the template it was laid out for.
struct ChartFit {
    TableTemplate tableTemplate{};
    ChartBoxes boxes;
    ChartLayout layout;
    ChartBoxSpacing spacing = ChartBoxSpacing::Roomy;
};

// The template for the chart: the one whose widest box cuts the fewest names, then the fewest
// titles; among equals the largest cell size of the requested orientation first, then the
// other orientation. On a template the boxes are tried from the roomiest spacing down, each
// first side by side, then with more and more leaves stacked in lists; boxes each of its own
// width (Ragged) only once the chart fits no template with the reports of a manager of one
// width. When nothing fits, the refusal says how many people there are and how many of their
// boxes the smallest template of the request holds in the most compact layout.
struct ChartFitResult {
    std::optional<ChartFit> fit;
    std::optional<ChartRefusal> refusal;
};
ChartFitResult chooseChartTemplate(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                                   const ChartTemplateRequest& request,
                                   const ChartTextMetrics& metrics);
