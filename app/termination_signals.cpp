/*
 * Turns termination signals into work on the window's thread through a pipe. The handler only
 * writes one byte, and a socket notifier on the read end drains the pipe and ends the editor.
 */
#include "app/termination_signals.h"

#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/recovery_keeper.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakePipe[2] = {-1, -1};

extern "C" void wakeWindowThread(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
}

void endOnSignal(MainWindow& w)
{
    // A signal that arrives after the editor has ended does nothing.
    if (w.ended)
        return;
    if (w.recovery && w.state.modified && w.state.tableOpen) {
        writeRecoveryCopyNow(*w.recovery);
        // The copy stays: this is not a clean end, and the next start offers it.
        w.recovery.reset();
    }
    w.ended = true;
    if (!saveSettings(w))
        std::fprintf(stderr, "cuadrivista: the preferences could not be saved\n");
    if (w.recovery)
        endRecovery(w);
    w.close();
    if (w.onEnded)
        w.onEnded();
}

} // namespace

void handleTerminationSignals(MainWindow& w)
{
    // The pipe is made only once; if it cannot be made, the signals keep their default action.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, &w);
    MainWindow* window = &w;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [window] {
        unsigned char byte = 0;
        // The read end is non-blocking, so the loop stops once every pending byte has been read.
        while (::read(wakePipe[0], &byte, 1) == 1) {
        }
        endOnSignal(*window);
    });
    struct sigaction action {};
    action.sa_handler = wakeWindowThread;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}
