#include "bench/silent_messages.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/cut_export.h"
#include "render/cut_output.h"
#include "render/page_frame.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A table of 16-pixel cells, every one a table cell with a short text: the painter's usual
// work, at the scales the window zooms and the exports enlarge to.
struct Fixture {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    PainterState painter;
    SilentMessages messages;

    Fixture()
    {
        createTable(*grid, undo, *templateByName("h32"));
        for (int i = 0; i < grid->rows; ++i)
            for (int j = 0; j < grid->columns; ++j) {
                CellRecord& c = grid->at(i, j);
                c.inTable = 1;
                c.backColour = (i + j) % 3 == 0 ? NoFillColour : White;
                assignCellText(c, u"Ana B.");
            }
    }
};

// One repaint of the whole canvas at the scale given in tenths.
void repaintAtScale(benchmark::State& state)
{
    Fixture f;
    const double scale = double(state.range(0)) / 10;
    Raster canvas = createScaledRaster(CanvasSize, CanvasSize, scale);
    for (auto _ : state) {
        clearRaster(canvas, White);
        paintTable(canvas, *f.grid, f.grid->columns, f.grid->rows, 2, 2, f.grid->lineColour,
                   f.painter, f.messages);
        benchmark::DoNotOptimize(pixelAt(canvas, 10, 10));
    }
}
BENCHMARK(repaintAtScale)
    ->Name("scale/repaint_x10")
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);

// The bytes a cut export writes in each format, as a counter: the vector PDF against the PNG.
void exportBytes(benchmark::State& state, const char* suffix)
{
    startPictureCodecs();
    Fixture f;
    Raster canvas = createRaster(CanvasSize, CanvasSize);
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string("cuadrivista-scale-bench") + suffix))
            .string();
    for (auto _ : state) {
        const FileWriteResult result = writeCut(CutOutput{CutExportKind::Jpeg, path, 1, "bench"},
                                                canvas, *f.grid, f.painter, White, f.messages);
        benchmark::DoNotOptimize(result.ok());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(exportBytes, png, ".png")
    ->Name("scale/export_png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportBytes, pdf, ".pdf")
    ->Name("scale/export_pdf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportBytes, svg, ".svg")
    ->Name("scale/export_svg")
    ->Unit(benchmark::kMillisecond);

} // namespace
