#include "document/chart_box_text.h"
#include "document/chart_csv_reader.h"
#include "document/chart_import.h"
#include "document/chart_layout.h"
#include "document/chart_template_choice.h"
#include "document/chart_tree.h"
#include "document/chart_update.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// People as an organisation is shaped: managers among the first quarter of those before, at
// most eight reports each, names of ten to twenty letters (or of initials only, short).
std::string largeCsv(int people, bool initials = false)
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
        const std::string name(static_cast<std::size_t>(initials ? 1 : 10 + random() % 11), 'n');
        csv += std::to_string(id) + "," + name + " " + std::to_string(id) + "," + manager +
               (random() % 2 ? ",Title" : ",") + "\n";
    }
    return csv;
}

ChartTree largeTree(int people)
{
    return buildChartTree(readChartCsv(largeCsv(people)).people).tree;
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

// The list with one person in twenty changed: every fortieth leaves (those who manage nobody
// are taken), as many join under the people before them, and every fortieth moves to the
// head or gets a new title.
std::string changedCsv(const std::string& csv)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find('\n', at);
        lines.push_back(csv.substr(at, end - at));
        at = end + 1;
    }
    std::string changed = lines.front() + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string id = lines[i].substr(0, lines[i].find(','));
        const bool managesSomeone = csv.find("," + id + ",Title\n") != std::string::npos ||
                                    csv.find("," + id + ",\n") != std::string::npos;
        if (i % 40 == 0 && !managesSomeone)
            continue;
        std::string line = lines[i];
        if (i % 40 == 13)
            line = line.substr(0, line.rfind(',')) + ",Chief";
        changed += line + "\n";
        if (i % 40 == 27)
            changed +=
                "n" + std::to_string(i) + ",Newcomer " + std::to_string(i) + "," + id + ",\n";
    }
    return changed;
}

// The whole update of the largest chart of this shape the page holds (a page holds nowhere
// near 2,000 boxes: the import refuses such a list on the count of cells alone) with one
// person in twenty changed, without the disk write: reading both charts, the layout on the
// table's template, matching, restyling and the report.
void updateLargest(benchmark::State& state)
{
    const ChartTextMetrics metrics = sevenPixelMetrics();
    auto chart = std::make_unique<TableGrid>();
    UndoStore undo;
    // Whether a chart fits is not monotonic in its size, so every size is tried.
    int low = 1;
    for (int people = 2; people <= 600; ++people) {
        auto probe = std::make_unique<TableGrid>();
        if (!importChart(largeCsv(people, true), ChartListFormat::Csv, {}, metrics, *probe, undo)
                 .refusal &&
            !importChart(changedCsv(largeCsv(people, true)), ChartListFormat::Csv, {}, metrics,
                         *probe, undo)
                 .refusal)
            low = people;
    }
    importChart(largeCsv(low, true), ChartListFormat::Csv, {}, metrics, *chart, undo);
    const std::string list = changedCsv(largeCsv(low, true));
    auto updated = std::make_unique<TableGrid>();
    for (auto _ : state) {
        ChartUpdateResult result =
            updateChart(*chart, list, ChartListFormat::Csv, metrics, true, *updated);
        benchmark::DoNotOptimize(result);
    }
    state.counters["people"] = low;
}

} // namespace

BENCHMARK(updateLargest)->Name("import/update_largest")->Unit(benchmark::kMillisecond);
BENCHMARK(layout2000)
    ->Name("import/layout_2000")
    ->Arg(static_cast<int>(ChartStacking::None))
    ->Arg(static_cast<int>(ChartStacking::LeafReports))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(chooseTemplate1000)->Name("import/choose_template_1000")->Unit(benchmark::kMillisecond);
