/*
 * Helpers shared by the command-line commands: console output, argument splitting, loading work
 * files, the process-wide table and painting state, path names, and the check that keeps a picture
 * from replacing a work file. processTable and processPainting keep function-local statics built
 * on their first call, so every command run in the process uses the same grid and the same canvas.
 * loadForCommand first takes a file loaded ahead, then checks that the file exists, then loads it
 * in the current or the previous format.
 */
#include "app/command_line_support.h"

#include "app/command_line.h"
#include "app/console_messages.h"
#include "app/export_commands.h"
#include "app/load_ahead.h"
#include "app/work_file_commands.h"
#include "i18n/command_line_texts.h"
#include "i18n/message_catalog.h"
#include "platform/mapped_pages.h"
#include "platform/message_service.h"
#include "platform/settings_file.h"
#include "render/cut_output.h"
#include "render/page_frame.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

void printLine(std::FILE* stream, const std::string& text)
{
    std::fprintf(stream, "%s\n", consoleText(text).c_str());
}

int usageError(std::FILE* err, const std::string& problem)
{
    // Returns 1 every time, so a command can return this call directly.
    std::fprintf(err, "cuadrivista: %s\n%s", problem.c_str(), commandLineUsage().c_str());
    return 1;
}

FileArguments splitArguments(const std::vector<std::string>& arguments)
{
    FileArguments result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Flags may come anywhere; every other argument is kept as a path, in the order given.
        if (argument == "--previous") {
            result.previous = true;
        } else if (argument == "--scale") {
            // The argument after --scale is always consumed as its value, even when it looks like
            // a path; at the end of the list the value is empty.
            const std::string value = i + 1 < arguments.size() ? arguments[++i] : std::string();
            // At most two digits and nothing else: signs, spaces and long numbers are rejected
            // before stoi could fail. "3" gives scale 3, while "0", "9", "x" or a missing value
            // set badScale ("--scale" when missing). When --scale is given twice, the last valid
            // value wins, and an earlier bad value stays reported.
            const bool digits = !value.empty() && value.size() <= 2 &&
                                std::all_of(value.begin(), value.end(),
                                            [](unsigned char ch) { return std::isdigit(ch) != 0; });
            const int scale = digits ? std::stoi(value) : 0;
            if (scale >= 1 && scale <= MaxCutScale)
                result.scale = scale;
            else
                result.badScale = value.empty() ? std::string("--scale") : value;
        } else {
            result.paths.push_back(argument);
        }
    }
    return result;
}

bool workFileThere(const std::string& path, MessageService& errors)
{
    if (workFileExists(path))
        return true;
    // The message is built from the catalog's missing-file rows with the path between them, joined
    // by "\r\n" as the message boxes expect.
    errors.showMessage(std::string(catalogText(CatalogTable::WorkFileMsgs, 1)) + "\r\n" + path +
                           "\r\n" + std::string(catalogText(CatalogTable::WorkFileMsgs, 2)),
                       std::string(catalogText(CatalogTable::ProgrammerTitle)), MessageButtons::Ok);
    return false;
}

bool loadForCommand(CommandTable& table, const std::string& path, bool previous,
                    MessageService& errors)
{
    // A file already loaded ahead is taken as it is, without the existence check below.
    if (takeLoadedAhead(table, path, previous))
        return true;
    if (!workFileThere(path, errors))
        return false;
    // Only the first load into a never-written grid uses NewGrid; the flag is cleared before the
    // load, whatever the load's outcome.
    const LoadTarget target = table.gridNew ? LoadTarget::NewGrid : LoadTarget::AnyGrid;
    table.gridNew = false;
    const int loaded = previous
                           ? loadPreviousWorkFile(path, *table.grid, table.undo, errors, target)
                           : loadWorkFile(path, *table.grid, table.undo, errors, target);
    // The loaders report success as a nonzero int.
    return loaded != 0;
}

CommandTable& processTable()
{
    // Built on the first call only; the comma expression runs adviseLargePages once on the cells'
    // storage and stores true, so later calls skip it.
    static CommandTable table;
    // A command writes a few thousand cells spread over most of the grid's 14 MB.
    static const bool advised =
        (adviseLargePages(table.grid->cells.data(), table.grid->cells.size() * sizeof(CellRecord)),
         true);
    (void)advised;
    return table;
}

CommandPainting& processPainting(const Settings& settings)
{
    // The lambda runs on the first call only, so the charset code comes from the settings passed
    // then; settings passed on later calls are ignored.
    static CommandPainting painting = [&settings] {
        CommandPainting made;
        made.painter.charsetCode = settings.charsetCode;
        // Every command clears the canvas whole before it paints (paintCutPicture to the
        // background, paintCanvas to the paper).
        made.canvas = createUnclearedRaster(CanvasSize, CanvasSize);
        return made;
    }();
    return painting;
}

std::string fileNameOf(const std::string& path)
{
    // Only '/' separates folders: "out/t.tab" gives "t.tab", and a path ending in '/' gives an
    // empty name.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string nameWithoutExtension(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const auto dot = name.find_last_of('.');
    // The last dot is cut, so "a/t.tab.x" gives "t.tab"; a name that only starts with a dot, such
    // as ".t", is kept whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

namespace {

bool sameFile(const std::string& a, const std::string& b)
{
    // Compares device and inode, so two spellings of one path, or two hard links, count as the
    // same file; when either stat fails, for instance because the target does not exist yet, the
    // answer is false.
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

std::string pictureTargetRefusal(const std::string& target, const std::string& workFile)
{
    // The name test comes first and holds whether or not the target exists.
    if (isWorkFileName(target))
        return commandLineText(CommandLineText::WorkFileTarget, target);
    if (!workFile.empty() && sameFile(target, workFile))
        return commandLineText(CommandLineText::SameFileAsTable, target);
    return {};
}
