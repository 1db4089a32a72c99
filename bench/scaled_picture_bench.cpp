#include "bench/silent_messages.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/cut_output.h"
#include "render/table_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A table of 64-pixel cells, every one showing one of two photos (a large JPEG and a small
// PNG with transparent parts), as an organisation chart with a photo in each box has them:
// the cut export at a scale fits each photo at the export's resolution.
struct PictureTable {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    PainterState painter;
    SilentMessages messages;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "cuadrivista-scaled-picture-bench";

    PictureTable()
    {
        startPictureCodecs();
        std::filesystem::create_directories(folder);
        const std::string photo = (folder / "photo.jpg").string();
        // A photo's thousands of colours: a gradient, with a flat block in it.
        QImage large(2000, 1500, QImage::Format_RGB32);
        QPainter p(&large);
        QLinearGradient shade(0, 0, 2000, 1500);
        shade.setColorAt(0, QColor(40, 90, 160));
        shade.setColorAt(1, QColor(230, 200, 170));
        p.fillRect(large.rect(), shade);
        p.fillRect(200, 200, 1200, 800, QColor(220, 180, 60));
        p.end();
        large.save(QString::fromStdString(photo), "JPEG", 90);
        const std::string badge = (folder / "badge.png").string();
        QImage small(48, 48, QImage::Format_ARGB32);
        small.fill(Qt::transparent);
        QPainter b(&small);
        b.setBrush(QColor(200, 40, 40));
        b.drawEllipse(4, 4, 40, 40);
        b.end();
        small.save(QString::fromStdString(badge), "PNG");

        createTable(*grid, undo, *templateByName("h64"));
        for (int i = 0; i < grid->rows; ++i)
            for (int j = 0; j < grid->columns; ++j) {
                CellRecord& c = grid->at(i, j);
                c.inTable = 1;
                c.backColour = NoFillColour;
                assignText(c.picture, ((i + j) % 4 == 0 ? badge : photo) + "|16777215");
            }
    }
    ~PictureTable() { std::filesystem::remove_all(folder); }
};

// One cut export of the table, as `--export-cut OUT --scale N` writes it.
void exportPictureTable(benchmark::State& state, const char* suffix)
{
    PictureTable t;
    const int scale = int(state.range(0));
    Raster canvas = createRaster(1122, 1122);
    const std::string path = (t.folder / (std::string("cut") + suffix)).string();
    for (auto _ : state) {
        const FileWriteResult result =
            writeCut(CutOutput{CutExportKind::Jpeg, path, scale, "bench"}, canvas, *t.grid,
                     t.painter, White, t.messages);
        benchmark::DoNotOptimize(result.ok());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(path));
}
BENCHMARK_CAPTURE(exportPictureTable, png, ".png")
    ->Name("scaled_pictures/export_png")
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportPictureTable, pdf, ".pdf")
    ->Name("scaled_pictures/export_pdf")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The painting alone, without encoding the picture: on a raster at three times the size, with
// the pictures already fitted (as the window repaints at a zoom), or each paint from the files.
void paintPictureTable(benchmark::State& state)
{
    PictureTable t;
    const bool fresh = state.range(0) != 0;
    Raster canvas = createScaledRaster(1122, 1122, 3);
    for (auto _ : state) {
        if (fresh)
            t.painter.pictures = PictureState();
        clearRaster(canvas, White);
        paintTable(canvas, *t.grid, t.grid->columns, t.grid->rows, 2, 2, t.grid->lineColour,
                   t.painter, t.messages);
        benchmark::DoNotOptimize(pixelAt(canvas, 10, 10));
    }
}
BENCHMARK(paintPictureTable)
    ->Name("scaled_pictures/paint_x3")
    ->ArgName("from_files")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
