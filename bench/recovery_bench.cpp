#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/recovery_keeper.h"
#include "bench/largest_table.h"
#include "bench/silent_messages.h"
#include "document/table_grid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// How long the window's thread is held while a recovery copy of the largest table is
// written: the capture of the cells, the worker takes the rest. The whole write is shown
// as a counter beside it.
void recoveryWrite(benchmark::State& bench)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("cv-recovery-bench-" + std::to_string(::getpid()));
    EditorState state;
    SilentMessages messages;
    MainWindow window(state, messages);
    initialiseMainWindow(window, {});
    makeLargestTable(*state.grid, state.undo);
    state.tableOpen = true;
    state.modified = true;
    if (!startRecovery(window, folder.string() + "/")) {
        bench.SkipWithError("no recovery folder");
        return;
    }
    RecoveryKeeper& keeper = *window.recovery;
    double wholeMs = 0;
    int n = 0;
    for (auto _ : bench) {
        state.grid->at(n % 101, 9).fontSize = static_cast<std::int16_t>(n % 50 + 8);
        ++n;
        const auto start = std::chrono::steady_clock::now();
        writeRecoveryCopyInBackground(keeper);
        const auto handedOver = std::chrono::steady_clock::now();
        while (keeper.writing)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const auto written = std::chrono::steady_clock::now();
        bench.SetIterationTime(std::chrono::duration<double>(handedOver - start).count());
        wholeMs += std::chrono::duration<double, std::milli>(written - start).count();
    }
    bench.counters["whole_write_ms"] = wholeMs / n;
    endRecovery(window);
    std::filesystem::remove_all(folder);
}
BENCHMARK(recoveryWrite)
    ->Name("recovery/write_101")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
