#include "bench/hostile_bench_tables.h"
#include "bench/silent_messages.h"
#include "platform/message_service.h"
#include "platform/raster.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A hostile table as the editor holds it once opened: painted once.
struct OpenTable {
    const HostileTable* table = nullptr;
    TableView view = makeTableView();
    PainterState painter;
    SilentMessages messages;
};

bool openHostile(benchmark::State& state, const std::string& name, OpenTable& open)
{
    open.table = findHostileTable(name);
    if (!open.table) {
        state.SkipWithError("no such table");
        return false;
    }
    repaintTable(open.view, open.table->grid, open.painter, open.messages);
    return true;
}

// A full repaint after the first paint: what the editor does after every change to the table.
void repaintHostile(benchmark::State& state, std::string name)
{
    OpenTable open;
    if (!openHostile(state, name, open))
        return;
    for (auto _ : state) {
        repaintTable(open.view, open.table->grid, open.painter, open.messages);
        benchmark::DoNotOptimize(pixelAt(open.view.screenBuffer, 10, 10));
    }
}

// What the editor does at every scroll step once a hostile table is open: no cell changes,
// so the bitmap painted last is shown at the new offset (with the paper cleared under it).
void scrollHostile(benchmark::State& state, std::string name)
{
    OpenTable open;
    if (!openHostile(state, name, open))
        return;
    TableView& view = open.view;
    int step = 0;
    for (auto _ : state) {
        view.viewOffsetY = (++step % 2 == 0) ? 0 : -100;
        clearToPaper(view.screenBuffer, open.table->grid);
        showTable(view, view.viewOffsetY);
        benchmark::DoNotOptimize(pixelAt(view.screenBuffer, 10, 10));
    }
}

void registerHostileBenchmarks()
{
    for (const char* name : hostileTableNames())
        benchmark::RegisterBenchmark((std::string("hostile/") + name).c_str(), repaintHostile,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond);
    for (const char* name : {"small_picture_101x101", "icon_4x4", "vertical_32767", "font_sizes"})
        benchmark::RegisterBenchmark((std::string("hostile_scroll/") + name).c_str(), scrollHostile,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond);
}

const bool registered = (registerHostileBenchmarks(), true);

} // namespace
