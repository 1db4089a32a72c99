#pragma once

#include "document/chart_box_text.h"

#include <algorithm>
#include <random>
#include <string>

// A stand-in for the table's font: every UTF-16 unit 7 pixels wide, lines 15 pixels high.
inline ChartTextMetrics fixedWidthMetrics()
{
    ChartTextMetrics metrics;
    metrics.width = [](std::u16string_view text) { return static_cast<int>(text.size()) * 7; };
    metrics.lineHeight = 15;
    return metrics;
}

// A CSV of people named "P<id>" (some with a title) whose managers are drawn at random among
// the first 1/spread of the people before them, so the list is always a forest, the deeper
// the smaller spread; tops appear with probability topChance, and a manager keeps at most
// maxReports.
inline std::string randomChartCsv(unsigned seed, int people, double topChance = 0.05,
                                  int maxReports = 5, int spread = 1)
{
    std::mt19937 random(seed);
    std::vector<int> reports(static_cast<std::size_t>(people) + 1, 0);
    std::string csv = "manager,Name,ID,title\n";
    for (int id = 1; id <= people; ++id) {
        std::string manager;
        if (id > 1 && std::uniform_real_distribution<double>(0, 1)(random) >= topChance) {
            for (int attempt = 0; attempt < 8; ++attempt) {
                const int m =
                    std::uniform_int_distribution<int>(1, std::max(1, (id - 1) / spread))(random);
                if (reports[static_cast<std::size_t>(m)] < maxReports) {
                    ++reports[static_cast<std::size_t>(m)];
                    manager = std::to_string(m);
                    break;
                }
            }
        }
        const bool titled = random() % 3 == 0;
        csv += manager + ",P" + std::to_string(id) + "," + std::to_string(id) + "," +
               (titled ? "Head of T" + std::to_string(id) : "") + "\n";
    }
    return csv;
}
