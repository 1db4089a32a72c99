#include "bench/largest_table.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void undoSnapshot(benchmark::State& state)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    makeLargestTable(*grid, undo);
    takeSnapshot(undo, *grid);
    int n = 0;
    for (auto _ : state) {
        grid->at(n % 101, 7).fontSize = static_cast<std::int16_t>(n);
        takeSnapshot(undo, *grid);
        ++n;
    }
}
// A one-cell edit's snapshot on the largest table: only the changed record is copied.
BENCHMARK(undoSnapshot)->Name("undo/snapshot_one_cell_101")->Unit(benchmark::kMillisecond);

// The yardstick for the snapshot: one plain copy of every record in use, what a store that
// shares nothing would pay for each action.
void undoFullCopy(benchmark::State& state)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    makeLargestTable(*grid, undo);
    std::vector<CellRecord> copy(static_cast<std::size_t>(grid->rows) * grid->columns);
    int n = 0;
    for (auto _ : state) {
        grid->at(n % 101, 7).fontSize = static_cast<std::int16_t>(n);
        std::size_t k = 0;
        for (int i = 0; i < grid->rows; ++i)
            for (int j = 0; j < grid->columns; ++j)
                copy[k++] = std::as_const(*grid).at(i, j);
        benchmark::DoNotOptimize(copy.data());
        ++n;
    }
}
BENCHMARK(undoFullCopy)->Name("undo/full_copy_101")->Unit(benchmark::kMillisecond);

void undoUndo(benchmark::State& state)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    makeLargestTable(*grid, undo);
    for (int k = 0; k < 49; ++k) {
        grid->at(k, 3).bold = k;
        takeSnapshot(undo, *grid);
    }
    // Each round undoes the last action and redoes it, so the history never runs out.
    for (auto _ : state) {
        undoLast(undo, *grid);
        redoLast(undo, *grid);
    }
}
BENCHMARK(undoUndo)->Name("undo/undo_and_redo")->Unit(benchmark::kMillisecond);

void undoMemory49(benchmark::State& state)
{
    for (auto _ : state) {
        auto grid = std::make_unique<TableGrid>();
        auto undo = std::make_unique<UndoStore>();
        makeLargestTable(*grid, *undo);
        for (int k = 0; k < 49; ++k) {
            grid->at(k, 5).italic = k;
            takeSnapshot(*undo, *grid);
        }
        state.counters["rss_mb"] = residentMegabytes();
        benchmark::DoNotOptimize(undo->position);
    }
}
BENCHMARK(undoMemory49)->Name("undo/memory_49")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
