#include "document/chart_update_matching.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

// How far up the managers are compared; two people of one name whose first few managers
// agree are matched in the order of the list, which no deeper look would improve on.
constexpr int ChainDepth = 8;
// Beyond this many pairs of one name (a list where hundreds share a name), people of that
// name are matched in the order they come, so that the pairs never fill the memory.
constexpr std::size_t MaxPairsOfOneName = 4096;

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
    std::unordered_map<std::u16string, std::pair<std::vector<int>, std::vector<int>>> byName;
    for (std::size_t o = 0; o < old.names.size(); ++o)
        if (!old.names[o].empty())
            byName[old.names[o]].first.push_back(static_cast<int>(o));
    for (std::size_t u = 0; u < updated.names.size(); ++u) {
        const auto found = byName.find(updated.names[u]);
        if (found != byName.end())
            found->second.second.push_back(static_cast<int>(u));
    }

    std::vector<int> result(updated.names.size(), -1);
    std::vector<std::tuple<int, int, int>> pairs; // -score, new, old
    std::vector<bool> taken(old.names.size(), false);
    for (const auto& [name, people] : byName) {
        const auto& [olds, news] = people;
        if (olds.size() * news.size() > MaxPairsOfOneName) {
            for (std::size_t k = 0; k < std::min(olds.size(), news.size()); ++k)
                result[static_cast<std::size_t>(news[k])] = olds[k];
            continue;
        }
        pairs.clear();
        for (int u : news)
            for (int o : olds)
                pairs.emplace_back(-agreement(old, o, updated, u), u, o);
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [negativeScore, u, o] : pairs) {
            if (result[static_cast<std::size_t>(u)] >= 0 || taken[static_cast<std::size_t>(o)])
                continue;
            result[static_cast<std::size_t>(u)] = o;
            taken[static_cast<std::size_t>(o)] = true;
        }
    }
    return result;
}
