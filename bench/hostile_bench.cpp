#include "bench/hostile_tables.h"
#include "bench/silent_messages.h"
#include "platform/message_service.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// The pictures are written once per run, into a folder of their own that goes with the run.
struct PictureFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("cuadrivista-bench-hostile-" + std::to_string(::getpid()));
    PictureFolder() { std::filesystem::create_directories(path); }
    ~PictureFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::vector<HostileTable>& tables()
{
    static const PictureFolder folder;
    static const std::vector<HostileTable> made = [] {
        startPictureCodecs();
        return hostileTables(writeHostilePictures(folder.path));
    }();
    return made;
}

const HostileTable* findTable(const std::string& name)
{
    for (const HostileTable& table : tables())
        if (table.name == name)
            return &table;
    return nullptr;
}

// A hostile table as the editor holds it once opened: painted once.
struct OpenTable {
    const HostileTable* table = nullptr;
    TableView view = makeTableView();
    PainterState painter;
    SilentMessages messages;
};

bool openHostile(benchmark::State& state, const std::string& name, OpenTable& open)
{
    open.table = findTable(name);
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
    for (const char* name :
         {"small_picture_4x4", "small_picture_101x101", "huge_picture_4x4", "huge_picture_one",
          "garbage_20x20", "icon_4x4", "thick_lines", "thick_diagonal_lines", "vertical_32767",
          "font_sizes", "font_sizes_wide"})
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
