#include "document/chart_box_text.h"
#include "document/chart_csv_reader.h"
#include "document/chart_layout.h"
#include "document/chart_template_choice.h"
#include "document/chart_tree.h"
#include "document/table_template.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// People as an organisation is shaped: managers among the first quarter of those before, at
// most eight reports each, names of ten to twenty letters.
ChartTree largeTree(int people)
{
    std::mt19937 random(2000);
    std::vector<int> reports(static_cast<std::size_t>(people) + 1, 0);
    std::string csv = "id,name,manager,title\n";
    for (int id = 1; id <= people; ++id) {
        std::string manager;
        for (int attempt = 0; id > 1 && attempt < 16; ++attempt) {
            const int m = std::uniform_int_distribution<int>(1, std::max(1, (id - 1) / 4))(random);
            if (reports[static_cast<std::size_t>(m)] < 8) {
                ++reports[static_cast<std::size_t>(m)];
                manager = std::to_string(m);
                break;
            }
        }
        const std::string name(static_cast<std::size_t>(10 + random() % 11), 'n');
        csv += std::to_string(id) + "," + name + " " + std::to_string(id) + "," + manager +
               (random() % 2 ? ",Title" : ",") + "\n";
    }
    return buildChartTree(readChartCsv(csv).people).tree;
}

ChartTextMetrics sevenPixelMetrics()
{
    ChartTextMetrics metrics;
    metrics.width = [](std::u16string_view text) { return static_cast<int>(text.size()) * 7; };
    return metrics;
}

// The tidy layout alone, on box sizes measured once, with the most compact stacking (the one
// that does the most work).
void layout2000(benchmark::State& state)
{
    const ChartTree tree = largeTree(2000);
    const ChartTextMetrics metrics = sevenPixelMetrics();
    const ChartBoxes boxes =
        chartBoxes(tree, measurePeople(tree, metrics), TableTemplates[0], metrics);
    const auto stacking = static_cast<ChartStacking>(state.range(0));
    for (auto _ : state) {
        ChartLayout layout = layoutChart(tree, boxes.sizes, stacking);
        benchmark::DoNotOptimize(layout);
    }
}

// The template search for 1,000 people, box sizes included, which tries every stacking on the
// four templates with two cells per person before refusing: the work an import does beyond
// reading, measuring and writing. (A list of 2,000 is refused on the count of cells alone.)
void chooseTemplate1000(benchmark::State& state)
{
    const ChartTree tree = largeTree(1000);
    const ChartTextMetrics metrics = sevenPixelMetrics();
    const std::vector<MeasuredPerson> people = measurePeople(tree, metrics);
    for (auto _ : state) {
        ChartFitResult result = chooseChartTemplate(tree, people, {}, metrics);
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

BENCHMARK(layout2000)
    ->Name("import/layout_2000")
    ->Arg(static_cast<int>(ChartStacking::None))
    ->Arg(static_cast<int>(ChartStacking::LeafReports))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(chooseTemplate1000)->Name("import/choose_template_1000")->Unit(benchmark::kMillisecond);
