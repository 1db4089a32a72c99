#include "platform/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// A handful of writes can run at once (a batch export writes from threads of its own). The
// slots are fixed so that the signal handler reads them without locks or allocation.
constexpr int SlotCount = 32;
enum SlotState : int { Free, Filling, Active };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX]{};
};

// All zero at compile time, so the slots lie in untouched memory until a write uses one:
// set up at start-up, they would cost every command a page fault per slot.
constinit std::array<Slot, SlotCount> slots{};

constexpr std::array<int, 3> endingSignals = {SIGINT, SIGTERM, SIGHUP};

void removeAndEnd(int signalNumber)
{
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == Active)
            ::unlink(slot.path);
    }
    errno = savedErrno;
    // The handler was reset to the default on entry; the signal, blocked while the handler
    // runs, ends the process as soon as it returns.
    ::raise(signalNumber);
}

void installHandlers()
{
    static const bool installed = [] {
        for (const int signalNumber : endingSignals) {
            struct sigaction current {};
            if (::sigaction(signalNumber, nullptr, &current) != 0 ||
                (current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_handler = removeAndEnd;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(signalNumber, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

} // namespace

int rememberUntilWritten(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    installHandlers();
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].state.store(Active, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void forgetWritten(int handle)
{
    if (handle >= 0 && handle < SlotCount)
        slots[handle].state.store(Free, std::memory_order_release);
}
