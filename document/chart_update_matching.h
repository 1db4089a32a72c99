#pragma once

#include <string>
#include <vector>

// People of two versions of a chart, each by name and manager (an index into the same
// version, -1 for none).
struct ChartMatchSide {
    std::vector<std::u16string> names;
    std::vector<int> managers;
};

// Pairs each person of the new version with the box of the old version that was theirs: the
// same name, and among several of one name the one whose managers, read upwards, agree
// longest with theirs. Gives the old index for each new person, -1 for a newcomer; no old
// box is given twice.
std::vector<int> matchChartPeople(const ChartMatchSide& old, const ChartMatchSide& updated);
