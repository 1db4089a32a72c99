/*
 * Times how long a hostile table's cut takes to paint enlarged 2, 4 or 8 times, and onto a PDF or
 * SVG page. Each case is a single-iteration benchmark per hostile table name. prepareCut finds the
 * table and paints it once on a square canvas to learn the cut's size. Each timed iteration then
 * builds a new target of that size and paints the cut onto it.
 */
#include "bench/hostile_bench_tables.h"
#include "bench/silent_messages.h"
#include "platform/raster.h"
#include "platform/vector_page.h"
#include "render/cut_export.h"
#include "render/cut_output.h"
#include "render/table_painter.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A hostile table's cut as the exports paint it beyond the classic pixels: enlarged 2, 4 or 8
// times on a picture, or onto a vector page. Only the painting is timed; the picture's size
// comes from one paint onto the canvas first, as the exports take it.
struct Cut {
    const HostileTable* table = nullptr;
    PainterState painter;
    SilentMessages messages;
    QSize size;
};

bool prepareCut(benchmark::State& state, const std::string& name, Cut& cut)
{
    cut.table = findHostileTable(name);
    if (!cut.table) {
        state.SkipWithError("no such table");
        return false;
    }
    Raster canvas = createRaster(1122, 1122);
    // Only the size of this first picture is kept; the canvas goes out of scope on return.
    cut.size = paintCutPicture(canvas, cut.table->grid, cut.painter, White, cut.messages).size();
    return true;
}

void cutAtScale(benchmark::State& state, std::string name, int scale)
{
    Cut cut;
    if (!prepareCut(state, name, cut))
        return;
    for (auto _ : state) {
        // A new scaled raster is made in every iteration, so its allocation is timed along with
        // the paint.
        Raster scaled = createScaledRaster(cut.size.width(), cut.size.height(), scale);
        paintCutOnto(scaled, cut.table->grid, cut.painter, White, cut.messages);
        benchmark::DoNotOptimize(rasterImage(scaled).constBits());
    }
}

void cutOnVectorPage(benchmark::State& state, std::string name, bool svg)
{
    Cut cut;
    if (!prepareCut(state, name, cut))
        return;
    for (auto _ : state) {
        // The encoder calls this with its device, scale and origin. It returns false if no painter
        // could be started on the target, and otherwise whether ending the painter succeeded.
        const DrawOnDevice draw = [&](QPaintDevice& device, double scale, QPoint origin) {
            Raster target =
                createDeviceRaster(device, cut.size.width(), cut.size.height(), scale, origin);
            if (!rasterPainter(target).isActive())
                return false;
            paintCutOnto(target, cut.table->grid, cut.painter, White, cut.messages);
            return target.painter->end();
        };
        // Encoding is timed as well as painting; the bytes are only touched so the work is kept.
        const auto bytes = svg ? encodeSvgPicture(cut.size, name, draw)
                               : encodeVectorPdfPage(cut.size, name, draw);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void registerHostileScaleBenchmarks()
{
    // Each name gets five benchmarks, three scales and two vector formats, each fixed at one
    // iteration.
    for (const char* name : hostileTableNames()) {
        for (const int scale : {2, 4, 8})
            benchmark::RegisterBenchmark(
                ("hostile_scale/" + std::string(name) + "/" + std::to_string(scale)).c_str(),
                cutAtScale, std::string(name), scale)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        for (const bool svg : {false, true})
            benchmark::RegisterBenchmark(
                ("hostile_scale/" + std::string(name) + (svg ? "/svg" : "/pdf")).c_str(),
                cutOnVectorPage, std::string(name), svg)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    }
}

const bool registered = (registerHostileScaleBenchmarks(), true);

} // namespace
