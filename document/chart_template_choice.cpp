#include "document/chart_template_choice.h"

#include <algorithm>

namespace {

bool fits(const ChartLayout& layout, const TableTemplate& t)
{
    return layout.columns <= t.columns && layout.rows <= t.rows;
}

std::vector<TableTemplate> candidates(const ChartTemplateRequest& request)
{
    if (request.forced)
        return {*request.forced};
    std::vector<TableTemplate> order;
    for (bool vertical : {request.vertical, !request.vertical}) {
        std::vector<TableTemplate> sameOrientation;
        for (const auto& t : TableTemplates)
            if (t.vertical == vertical)
                sameOrientation.push_back(t);
        std::sort(
            sameOrientation.begin(), sameOrientation.end(),
            [](const TableTemplate& a, const TableTemplate& b) { return a.cellSize > b.cellSize; });
        order.insert(order.end(), sameOrientation.begin(), sameOrientation.end());
    }
    return order;
}

bool anyList(const ChartTree& tree, ChartStacking stacking)
{
    for (std::size_t i = 0; i < tree.people.size(); ++i)
        if (!stackedReports(tree, static_cast<int>(i), stacking).empty())
            return true;
    return false;
}

} // namespace

ChartFitResult chooseChartTemplate(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                                   const ChartTemplateRequest& request,
                                   const ChartTextMetrics& metrics)
{
    std::vector<ChartStacking> stackings{ChartStacking::None};
    for (ChartStacking s : {ChartStacking::AllLeafReports, ChartStacking::LeafReports})
        if (anyList(tree, s))
            stackings.push_back(s);
    // The fewest names cut first, then the fewest titles; among equals the request's order.
    const std::vector<TableTemplate> order = candidates(request);
    std::vector<std::pair<ChartCuts, std::size_t>> ranked;
    for (std::size_t k = 0; k < order.size(); ++k)
        ranked.emplace_back(chartCuts(people, order[k]), k);
    std::sort(ranked.begin(), ranked.end());
    std::vector<TableTemplate> preferred;
    for (const auto& [cuts, k] : ranked)
        preferred.push_back(order[k]);

    // Boxes of one width under each manager are worth a smaller cell size; boxes each of its
    // own width only when the chart fits no template otherwise.
    using Spacings = std::vector<ChartBoxSpacing>;
    for (const Spacings& spacings :
         {Spacings{ChartBoxSpacing::Roomy, ChartBoxSpacing::Comfortable, ChartBoxSpacing::Snug},
          Spacings{ChartBoxSpacing::Ragged}}) {
        for (const TableTemplate& t : preferred) {
            // Each box takes at least two cells: a template with fewer is not worth laying out.
            if (2 * tree.people.size() > static_cast<std::size_t>(t.rows) * t.columns)
                continue;
            std::vector<ChartBoxSize> tried;
            for (ChartBoxSpacing spacing : spacings) {
                ChartFit fit{t, chartBoxes(tree, people, t, metrics, spacing, false), {}, spacing};
                // Where a spacing sizes every box as the one before, it fits no better.
                if (fit.boxes.sizes == tried)
                    continue;
                tried = fit.boxes.sizes;
                for (ChartStacking stacking : stackings) {
                    fit.layout = layoutChart(tree, fit.boxes.sizes, stacking);
                    if (fits(fit.layout, t)) {
                        fit.boxes = chartBoxes(tree, people, t, metrics, spacing);
                        return {std::move(fit), std::nullopt};
                    }
                }
            }
        }
    }

    // The smallest cell size of the request: the last candidate of its orientation.
    TableTemplate smallest = order.front();
    for (const TableTemplate& t : order)
        if (t.vertical == order.front().vertical && t.cellSize < smallest.cellSize)
            smallest = t;
    const ChartBoxes boxes =
        chartBoxes(tree, people, smallest, metrics, ChartBoxSpacing::Ragged, false);
    const ChartLayout layout = layoutChart(tree, boxes.sizes, stackings.back());
    const auto held = std::count_if(layout.boxes.begin(), layout.boxes.end(), [&](const auto& b) {
        return b.row + b.rows <= smallest.rows && b.column + b.columns <= smallest.columns;
    });
    ChartRefusal refusal = chartRefusal(ChartRefusalKind::DoesNotFit);
    refusal.people = static_cast<int>(tree.people.size());
    refusal.boxes = static_cast<int>(held);
    refusal.templateCommandId = smallest.commandId;
    return {std::nullopt, std::move(refusal)};
}
