/*
 * Turns a list of people into a forest. buildChartTree refuses an empty list; then, in file order,
 * the first empty name or repeated id; then a manager id nobody has; and finally a circle of
 * managers found by findCycle. Only then does it fill reports and tops in list order and compute
 * each person's depth outward from the tops.
 */
#include "document/chart_tree.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Follows managers from every person; a walk that meets a person of its own walk has found a
// circle. Each person is walked once, so this is linear.
std::optional<ChartRefusal> findCycle(const ChartTree& tree)
{
    const std::size_t n = tree.people.size();
    std::vector<int> walk(n, -1); // the walk that first reached a person
    for (std::size_t start = 0; start < n; ++start) {
        int p = static_cast<int>(start);
        // Storing the start index marks a person both as reached and as reached by this walk,
        // using one array.
        while (p >= 0 && walk[static_cast<std::size_t>(p)] < 0) {
            walk[static_cast<std::size_t>(p)] = static_cast<int>(start);
            p = tree.manager[static_cast<std::size_t>(p)];
        }
        // A walk that stops at a person reached by an earlier walk only met an already checked
        // chain, so it has no new circle.
        if (p < 0 || walk[static_cast<std::size_t>(p)] != static_cast<int>(start))
            continue;
        std::vector<int> circle{p};
        // Collects the circle from p around and back to p; a person listed as their own manager
        // gives a circle of one.
        for (int q = tree.manager[static_cast<std::size_t>(p)]; q != p;
             q = tree.manager[static_cast<std::size_t>(q)])
            circle.push_back(q);
        // Named from the person that comes first in the file, so the message points there.
        const auto first = std::min_element(circle.begin(), circle.end());
        std::rotate(circle.begin(), first, circle.end());
        ChartRefusal refusal = chartRefusal(
            ChartRefusalKind::Cycle, tree.people[static_cast<std::size_t>(circle.front())].line);
        for (int q : circle)
            refusal.names.push_back(tree.people[static_cast<std::size_t>(q)].name);
        return refusal;
    }
    return std::nullopt;
}

} // namespace

ChartTreeResult buildChartTree(std::vector<ChartPerson> people)
{
    ChartTreeResult result;
    ChartTree& tree = result.tree;
    tree.people = std::move(people);
    const std::size_t n = tree.people.size();
    if (n == 0) {
        result.refusal = chartRefusal(ChartRefusalKind::EmptyFile);
        return result;
    }

    std::unordered_map<std::string, int> byId;
    byId.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPerson& p = tree.people[i];
        // Names and ids are checked in one pass, so the refusal points at the first faulty line.
        if (p.name.empty()) {
            result.refusal = chartRefusal(ChartRefusalKind::EmptyName, p.line);
            return result;
        }
        if (!byId.emplace(p.id, static_cast<int>(i)).second) {
            result.refusal = chartRefusal(ChartRefusalKind::DuplicateId, p.line);
            result.refusal->id = p.id;
            return result;
        }
    }

    tree.manager.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPerson& p = tree.people[i];
        // An empty manager id makes the person a top.
        if (p.managerId.empty())
            continue;
        const auto found = byId.find(p.managerId);
        if (found == byId.end()) {
            result.refusal = chartRefusal(ChartRefusalKind::UnknownManager, p.line);
            result.refusal->id = p.managerId;
            return result;
        }
        tree.manager[i] = found->second;
    }

    if (auto cycle = findCycle(tree)) {
        result.refusal = std::move(cycle);
        return result;
    }

    tree.reports.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        if (tree.manager[i] < 0)
            tree.tops.push_back(static_cast<int>(i));
        else
            tree.reports[static_cast<std::size_t>(tree.manager[i])].push_back(static_cast<int>(i));
    }
    tree.depth.assign(n, 0);
    std::vector<int> order = tree.tops;
    // order grows while it is read, visiting tops and then their reports breadth first. Because
    // circles were refused earlier, each person enters once and gets a depth one more than their
    // manager's.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int p = order[k];
        for (int r : tree.reports[static_cast<std::size_t>(p)]) {
            tree.depth[static_cast<std::size_t>(r)] = tree.depth[static_cast<std::size_t>(p)] + 1;
            order.push_back(r);
        }
    }
    return result;
}
