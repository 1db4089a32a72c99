#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "document/text_props_state.h"
#include "platform/message_service.h"
#include "ui/text_props_dialog.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// From the click on a cell to the dialog on screen with its font list filled: the cell is
// loaded into the state, the dialog built and shown, and its first paint done.
void openOnCell(const CellRecord& cell)
{
    TextPropsState state;
    std::array<Colour, 16> customColours{};
    SilentMessages messages;
    const Colour capturedColour = Black;
    loadTextProps(cell, state);
    TextPropsDialog dialog(state, customColours, capturedColour, messages);
    dialog.show();
    while (!dialog.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(dialog.isVisible());
}

CellRecord textCell()
{
    CellRecord cell;
    cell.inTable = 1;
    cell.backColour = White;
    assignText(cell.fontName, "Liberation Serif");
    cell.fontSize = 12;
    cell.alignment = AlignLeft;
    cell.numberFormat = 6;
    assignCellText(cell, u"Ventas del primer trimestre");
    return cell;
}

// The first opening of a run, in a process that has not drawn text yet: run it alone
// (--benchmark_filter=dialogs/) so that nothing before it has loaded the font database.
void textPropertiesOpenFirst(benchmark::State& state)
{
    const CellRecord cell = textCell();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        openOnCell(cell);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(textPropertiesOpenFirst)
    ->Name("dialogs/text_properties_open/first")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void textPropertiesOpen(benchmark::State& state)
{
    const CellRecord cell = textCell();
    for (auto _ : state)
        openOnCell(cell);
}
BENCHMARK(textPropertiesOpen)->Name("dialogs/text_properties_open")->Unit(benchmark::kMillisecond);

} // namespace
