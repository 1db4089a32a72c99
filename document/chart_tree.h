#pragma once

#include "document/chart_people.h"

#include <optional>
#include <vector>

// The people of a list as a forest: each person's manager and reports by index into
// people, the reports and the tops in the order of the list.
struct ChartTree {
    std::vector<ChartPerson> people;
    std::vector<int> manager; // -1 for a top
    std::vector<std::vector<int>> reports;
    std::vector<int> tops;
    std::vector<int> depth; // 0 for a top
};

// Checks the list and links it: an empty name, an id used twice, a manager id nobody has,
// and people who manage each other in a circle are refused, naming the first line at fault.
struct ChartTreeResult {
    ChartTree tree;
    std::optional<ChartRefusal> refusal;
};
ChartTreeResult buildChartTree(std::vector<ChartPerson> people);
