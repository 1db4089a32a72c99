#include "document/chart_layout.h"

#include "document/tidy_tree_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool stacksReports(const ChartTree& tree, int person)
{
    const auto& reports = tree.reports[static_cast<std::size_t>(person)];
    return reports.size() >= 2 && std::all_of(reports.begin(), reports.end(), [&](int r) {
               return tree.reports[static_cast<std::size_t>(r)].empty();
           });
}

ChartLayout layoutChart(const ChartTree& tree, const std::vector<ChartBoxSize>& sizes,
                        bool stackLeaves)
{
    const std::size_t n = tree.people.size();
    // Node 0 holds the tops side by side; person i is node i + 1.
    std::vector<TidyNode> nodes(n + 1);
    std::vector<bool> stacked(n, false);
    std::vector<bool> stacksBelow(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (stackLeaves && stacksReports(tree, static_cast<int>(i))) {
            stacksBelow[i] = true;
            for (int r : tree.reports[i])
                stacked[static_cast<std::size_t>(r)] = true;
        }
    }
    for (int top : tree.tops)
        nodes[0].children.push_back(top + 1);
    for (std::size_t i = 0; i < n; ++i) {
        TidyNode& node = nodes[i + 1];
        node.leftExtent = stacked[i] ? 0 : sizes[i].columns / 2;
        node.rightExtent = stacked[i] ? 1 + sizes[i].columns : sizes[i].columns / 2;
        if (stacksBelow[i]) {
            // A chain: each stacked report is the only child of the one above it, so all keep
            // the manager's x and the contours see the whole list.
            int above = static_cast<int>(i) + 1;
            for (int r : tree.reports[i]) {
                nodes[static_cast<std::size_t>(above)].children.push_back(r + 1);
                above = r + 1;
            }
        } else {
            for (int r : tree.reports[i])
                node.children.push_back(r + 1);
        }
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
        box.stacked = stacked[i];
        box.column = stacked[i] ? box.anchor + 1 : box.anchor - box.columns / 2;
        box.row = bandTop[static_cast<std::size_t>(layoutDepth[i + 1] - 1)];
        layout.columns = std::max(layout.columns, box.column + box.columns);
        layout.rows = std::max(layout.rows, box.row + box.rows);
    }
    return layout;
}
