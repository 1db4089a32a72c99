#include "document/chart_update_matching.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

// How far up the managers are compared; two people of one name whose first few managers
// agree are matched in the order of the list, which no deeper look would improve on.
constexpr int ChainDepth = 8;

int agreement(const ChartMatchSide& old, int o, const ChartMatchSide& updated, int u)
{
    int score = 0;
    int a = old.managers[static_cast<std::size_t>(o)];
    int b = updated.managers[static_cast<std::size_t>(u)];
    for (int level = 0; level < ChainDepth; ++level) {
        if (a < 0 || b < 0) {
            // Both at the top of their chart agree as much as one more manager would.
            score += (a < 0 && b < 0) ? 1 : 0;
            break;
        }
        if (old.names[static_cast<std::size_t>(a)] != updated.names[static_cast<std::size_t>(b)])
            break;
        ++score;
        a = old.managers[static_cast<std::size_t>(a)];
        b = updated.managers[static_cast<std::size_t>(b)];
    }
    return score;
}

} // namespace

std::vector<int> matchChartPeople(const ChartMatchSide& old, const ChartMatchSide& updated)
{
    std::unordered_map<std::u16string, std::vector<int>> oldByName;
    for (std::size_t o = 0; o < old.names.size(); ++o)
        if (!old.names[o].empty())
            oldByName[old.names[o]].push_back(static_cast<int>(o));

    std::vector<int> result(updated.names.size(), -1);
    std::vector<bool> taken(old.names.size(), false);
    std::vector<std::tuple<int, int, int>> pairs; // -score, new, old
    for (std::size_t u = 0; u < updated.names.size(); ++u) {
        const auto found = oldByName.find(updated.names[u]);
        if (found == oldByName.end())
            continue;
        for (int o : found->second)
            pairs.emplace_back(-agreement(old, o, updated, static_cast<int>(u)),
                               static_cast<int>(u), o);
    }
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [negativeScore, u, o] : pairs) {
        if (result[static_cast<std::size_t>(u)] >= 0 || taken[static_cast<std::size_t>(o)])
            continue;
        result[static_cast<std::size_t>(u)] = o;
        taken[static_cast<std::size_t>(o)] = true;
    }
    return result;
}
