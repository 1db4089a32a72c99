#include "app/load_ahead.h"

#include "app/command_line_support.h"
#include "app/unshown_messages.h"
#include "app/work_file_commands.h"
#include "platform/raster.h"
#include "render/page_frame.h"

#include <optional>
#include <thread>

namespace {

struct AheadLoad {
    CommandTable* table = nullptr;
    std::string path;
    bool previous = false;
    bool loaded = false;
    std::optional<std::thread> worker;
};

AheadLoad& ahead()
{
    static AheadLoad load;
    return load;
}

} // namespace

bool loadAhead(CommandTable& table, const std::string& path, bool previous,
               const std::function<void()>& first)
{
    AheadLoad& a = ahead();
    if (a.worker || !table.gridNew)
        return false;
    a.table = &table;
    a.path = path;
    a.previous = previous;
    a.worker.emplace([&a, first] {
        if (first)
            first();
        UnshownMessages unshown(MessageAnswer::Ok);
        if (!workFileExists(a.path))
            return;
        // Nothing else writes the table until takeLoadedAhead has joined this thread.
        const int loaded = a.previous ? loadPreviousWorkFile(a.path, *a.table->grid, a.table->undo,
                                                             unshown, LoadTarget::NewGrid)
                                      : loadWorkFile(a.path, *a.table->grid, a.table->undo, unshown,
                                                     LoadTarget::NewGrid);
        a.loaded = loaded != 0;
        // The command paints on the canvas next; its pages are set up here while Qt's GUI
        // is still starting on the main thread.
        prepareRasterAhead(CanvasSize, CanvasSize);
    });
    return true;
}

bool takeLoadedAhead(CommandTable& table, const std::string& path, bool previous)
{
    AheadLoad& a = ahead();
    if (!a.worker)
        return false;
    a.worker->join();
    a.worker.reset();
    const bool taken = a.loaded && a.table == &table && a.path == path && a.previous == previous;
    // A table loaded ahead and not taken has cells written all the same.
    if (a.loaded)
        a.table->gridNew = false;
    return taken;
}

bool loadAheadForCommand(const std::vector<std::string>& arguments,
                         const std::function<void()>& first)
{
    if (arguments.empty() || (arguments[0] != "--export-cut" && arguments[0] != "--render"))
        return false;
    const FileArguments a =
        splitArguments(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    return a.paths.size() == 2 && a.badScale.empty() &&
           loadAhead(processTable(), a.paths[1], a.previous, first);
}
