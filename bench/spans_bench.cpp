#include "bench/largest_table.h"
#include "document/cell_marking.h"
#include "document/cell_spans.h"
#include "document/editing_state.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The largest table, all table cells, with merges across and down scattered over it so
// that every branch of the span rule runs.
std::unique_ptr<TableGrid> mergedLargestTable(UndoStore& undo)
{
    auto grid = std::make_unique<TableGrid>();
    makeLargestTable(*grid, undo);
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            CellRecord& cell = grid->at(r, c);
            cell.inTable = 1;
            if (r % 4 == 1 && c % 3 != 0)
                cell.merge = MergedLeft;
            else if (r % 4 == 3 && c % 5 == 2)
                cell.merge = MergedUp;
        }
    }
    return grid;
}

void spansCompute(benchmark::State& state)
{
    UndoStore undo;
    const auto grid = mergedLargestTable(undo);
    auto spans = std::make_unique<CellSpans>();
    for (auto _ : state) {
        computeSpans(*grid, grid->rows, grid->columns, *spans);
        benchmark::DoNotOptimize(spans->across.data());
    }
}
BENCHMARK(spansCompute)->Name("spans/compute_101")->Unit(benchmark::kMicrosecond);

// Two clicks in line on the largest table: the second one computes the spans.
void spansMarkClick(benchmark::State& state)
{
    UndoStore undo;
    const auto grid = mergedLargestTable(undo);
    auto editing = std::make_unique<EditingState>();
    for (auto _ : state) {
        markCell(*editing, *grid, 50, 50);
        markCell(*editing, *grid, 51, 50);
        resetMarks(*editing, *grid);
    }
}
BENCHMARK(spansMarkClick)->Name("spans/two_marking_clicks_101")->Unit(benchmark::kMicrosecond);

} // namespace
