#include "app/box_commands.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "bench/silent_messages.h"
#include "document/box_selection.h"
#include "document/cell_record.h"
#include "ui/canvas_widget.h"

#include <benchmark/benchmark.h>

namespace {

// Make box on a dragged rectangle of 10 x 3 table cells of the Horizontal 16 pixels table
// with text in every cell (the table of repaint/h16_text), until the canvas has painted the
// new picture. Undo and the drag come back between rounds, outside the timing.
void makeBox10x3(benchmark::State& st)
{
    EditorState state;
    SilentMessages messages;
    MainWindow window{state, messages};
    initialiseMainWindow(window, {});
    runCommand(window, 3302);
    for (int i = 0; i < state.grid->rows; ++i)
        for (int j = 0; j < state.grid->columns; ++j) {
            CellRecord& c = state.grid->at(i, j);
            c.inTable = 1;
            c.alignment = AlignLeft;
            assignCellText(c, u"ab cd");
        }
    window.show();
    window.canvas->repaint();
    const CellRectangle rectangle{5, 4, 7, 13};
    for (auto _ : st) {
        st.PauseTiming();
        selectRectangle(state.editing, *state.grid, rectangle);
        st.ResumeTiming();
        runCommand(window, MakeBoxItem);
        window.canvas->repaint();
        st.PauseTiming();
        if (state.grid->at(5, 5).merge != MergedLeft)
            st.SkipWithError("no box was made");
        runCommand(window, 1051);
        st.ResumeTiming();
    }
}
BENCHMARK(makeBox10x3)->Name("canvas/make_box_10x3")->Unit(benchmark::kMillisecond);

} // namespace
