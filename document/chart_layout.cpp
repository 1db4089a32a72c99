#include "document/chart_layout.h"

#include "document/tidy_tree_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<int> stackedReports(const ChartTree& tree, int person, ChartStacking stacking)
{
    if (stacking == ChartStacking::None)
        return {};
    const auto& reports = tree.reports[static_cast<std::size_t>(person)];
    std::vector<int> leaves;
    for (int r : reports)
        if (tree.reports[static_cast<std::size_t>(r)].empty())
            leaves.push_back(r);
    const bool allLeaves = leaves.size() == reports.size();
    if (leaves.size() < 2 || (!allLeaves && stacking != ChartStacking::LeafReports))
        return {};
    return leaves;
}

ChartLayout layoutChart(const ChartTree& tree, const std::vector<ChartBoxSize>& sizes,
                        ChartStacking stacking)
{
    const std::size_t n = tree.people.size();
    // Node 0 holds the tops side by side; person i is node i + 1.
    std::vector<TidyNode> nodes(n + 1);
    std::vector<bool> stacked(n, false);
    std::vector<std::vector<int>> lists(n);
    for (std::size_t i = 0; i < n; ++i) {
        lists[i] = stackedReports(tree, static_cast<int>(i), stacking);
        for (int r : lists[i])
            stacked[static_cast<std::size_t>(r)] = true;
    }
    for (int top : tree.tops)
        nodes[0].children.push_back(top + 1);
    for (std::size_t i = 0; i < n; ++i) {
        TidyNode& node = nodes[i + 1];
        node.leftExtent = stacked[i] ? 0 : sizes[i].columns / 2;
        node.rightExtent = stacked[i] ? 1 + sizes[i].columns : sizes[i].columns / 2;
        // A list is a chain: each stacked report is the only child of the one above it, so
        // all keep the x of the list's line and the contours see the whole list. The list
        // comes first among the manager's reports, its line then on the left.
        if (!lists[i].empty()) {
            node.children.push_back(lists[i].front() + 1);
            for (std::size_t k = 1; k < lists[i].size(); ++k)
                nodes[static_cast<std::size_t>(lists[i][k - 1]) + 1].children.push_back(
                    lists[i][k] + 1);
        }
        for (int r : tree.reports[i])
            if (!stacked[static_cast<std::size_t>(r)])
                node.children.push_back(r + 1);
    }

    const std::vector<double> x = tidyTreeX(nodes, 0, ChartGapColumns);

    // Bands by depth in the laid-out tree (a stacked list goes one band deeper per report).
    std::vector<int> layoutDepth(n + 1, 0);
    std::vector<int> bandRows;
    std::vector<int> order{0};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto v = static_cast<std::size_t>(order[k]);
        if (v > 0) {
            const auto band = static_cast<std::size_t>(layoutDepth[v] - 1);
            if (bandRows.size() <= band)
                bandRows.resize(band + 1, 0);
            bandRows[band] = std::max(bandRows[band], sizes[v - 1].rows);
        }
        for (int c : nodes[v].children) {
            layoutDepth[static_cast<std::size_t>(c)] = layoutDepth[v] + 1;
            order.push_back(c);
        }
    }
    std::vector<int> bandTop(bandRows.size(), 0);
    for (std::size_t b = 1; b < bandRows.size(); ++b)
        bandTop[b] = bandTop[b - 1] + bandRows[b - 1] + ChartConnectorRows;

    double minLeft = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i)
        minLeft = std::min(minLeft, x[i + 1] - nodes[i + 1].leftExtent);

    ChartLayout layout;
    layout.boxes.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        ChartBoxPlacement& box = layout.boxes[i];
        // Flooring keeps every whole-cell distance the tidy layout kept (the extents and the
        // gap are whole cells); the tiny bias absorbs rounding in the shifted positions.
        box.anchor = static_cast<int>(std::floor(x[i + 1] - minLeft + 1e-7));
        box.rows = sizes[i].rows;
        box.columns = sizes[i].columns;
        box.photo = sizes[i].photo;
        box.stacked = stacked[i];
        box.column = stacked[i] ? box.anchor + 1 : box.anchor - box.columns / 2;
        box.row = bandTop[static_cast<std::size_t>(layoutDepth[i + 1] - 1)];
        layout.columns = std::max(layout.columns, box.column + box.columns);
        layout.rows = std::max(layout.rows, box.row + box.rows);
    }
    return layout;
}
