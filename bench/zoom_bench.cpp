#include "app/canvas_zoom.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/view_scroll.h"
#include "bench/shown_text_table.h"
#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "ui/canvas_widget.h"

#include <benchmark/benchmark.h>

namespace {

// The text table in the window sized to its hint, as the resizable window starts.
struct ZoomEditor : ShownTextTable {
    ZoomEditor() : ShownTextTable(true) {}
};

// A zoom change from 100% to the zoom given and back, each until the canvas has painted it:
// two changes an iteration. Wall time, as Qt scales pictures on several threads.
void zoomChange(benchmark::State& st)
{
    ZoomEditor e;
    const int zoom = static_cast<int>(st.range(0));
    for (auto _ : st) {
        setZoom(e.window, zoom);
        e.window.canvas->repaint();
        setZoom(e.window, 100);
        e.window.canvas->repaint();
    }
    st.SetItemsProcessed(st.iterations() * 2);
    st.counters["ms_per_change"] =
        benchmark::Counter(static_cast<double>(st.iterations() * 2),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(zoomChange)
    ->Name("canvas/zoom_change")
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The picture of the whole table at the zoom's scale alone, as a zoom change makes it.
void zoomedPicture(benchmark::State& st)
{
    ZoomEditor e;
    const int zoom = static_cast<int>(st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(zoomedTablePicture(e.state.view.tableBitmap, *e.state.grid,
                                                    e.state.painter, e.messages, zoom, 1.0));
}
BENCHMARK(zoomedPicture)
    ->Name("canvas/zoomed_picture")
    ->Arg(200)
    ->Arg(400)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A scroll step at 200%: the picture painted last, moved.
void zoomedScrollStep(benchmark::State& st)
{
    ZoomEditor e;
    setZoom(e.window, 200);
    int step = 0;
    for (auto _ : st) {
        e.state.view.viewOffsetY = -((++step % 2) * 100);
        showTableAtViewOffset(e.window);
        e.window.canvas->repaint();
    }
}
BENCHMARK(zoomedScrollStep)
    ->Name("canvas/zoomed_scroll_step")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
