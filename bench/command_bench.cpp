#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "platform/message_service.h"
#include "ui/canvas_widget.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

namespace {

// A command that changes cells, from its dispatch until the canvas has painted the new
// picture, on the Horizontal 16 pixels table with text in every cell (the table of
// repaint/h16_text, to compare with it).
void commandToCanvasH16Text(benchmark::State& st)
{
    EditorState state;
    SilentMessages messages;
    MainWindow window(state, messages);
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
    runCommand(window, 1050);
    window.canvas->repaint();
    for (auto _ : st) {
        runCommand(window, 1050); // Select all
        window.canvas->repaint();
    }
}
BENCHMARK(commandToCanvasH16Text)
    ->Name("command/select_all_to_canvas_h16_text")
    ->Unit(benchmark::kMillisecond);

} // namespace
