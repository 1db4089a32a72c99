/*
 * Turns one work file into one picture file from the command line. Both commands split their
 * arguments and refuse a target named like a work file or one that is the work file itself. They
 * then fill the process-wide table, paint with the process-wide painting state and give exit code
 * 0 or 1. The cut export lets writeCut draw at the requested scale and reports the outcome in one
 * line. Render paints the whole canvas and saves it by the target's extension, building a table
 * from the "h32" template when no work file is named.
 */
#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/export_commands.h"
#include "app/work_file_commands.h"
#include "document/table_template.h"
#include "platform/message_service.h"
#include "render/cut_export.h"
#include "render/cut_output.h"
#include "render/table_view.h"

#include <algorithm>
#include <cctype>

namespace {

// Compares the last four characters without regard to case, so "cut.BMP" gives true.
bool endsWithBmp(const std::string& path)
{
    // A path shorter than four characters is answered here, before the substring's start position
    // could wrap below zero.
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".bmp";
}

} // namespace

int commandExportCut(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    // Exactly two paths are allowed; flags such as --previous and --scale may still stand anywhere
    // among them.
    if (a.paths.size() != 2)
        return usageError(c.err, "--export-cut takes an output file and a work file");
    if (!a.badScale.empty())
        return usageError(c.err, "--scale takes a whole number from 1 to 8, not " + a.badScale);
    const std::string& target = a.paths[0];
    const std::string& workFile = a.paths[1];
    if (const std::string refusal = pictureTargetRefusal(target, workFile); !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    CommandTable& table = processTable();
    ConsoleMessageService errors(c.err);
    if (!loadForCommand(table, workFile, a.previous, errors))
        return 1;
    CommandPainting& painting = processPainting(c.settings);
    // Any target that does not end in ".bmp", whatever its extension, is handled as the Jpeg kind.
    const CutExportKind kind = endsWithBmp(target) ? CutExportKind::Bitmap : CutExportKind::Jpeg;
    const CutOutput output{kind, target, a.scale, fileNameOf(workFile)};
    // The write result passes through cutExportMessage, so one line reports success on out or
    // failure on err, and the exit code follows the same failed flag.
    const ExportOutcomeMessage outcome =
        cutExportMessage(kind, target,
                         writeCut(output, painting.canvas, *table.grid, painting.painter,
                                  c.settings.favouriteBackground, errors));
    printLine(outcome.failed ? c.err : c.out, outcome.text);
    return outcome.failed ? 1 : 0;
}

int commandRender(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    if (a.paths.empty() || a.paths.size() > 2)
        return usageError(c.err, "--render takes an output file and an optional work file");
    const std::string& target = a.paths[0];
    // Without a second path the work file is empty: pictureTargetRefusal then skips the same-file
    // test, and the picture's title is empty.
    const std::string workFile = a.paths.size() == 2 ? a.paths[1] : std::string();
    if (const std::string refusal = pictureTargetRefusal(target, workFile); !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    CommandTable& table = processTable();
    ConsoleMessageService errors(c.err);
    if (!workFile.empty()) {
        if (!loadForCommand(table, workFile, a.previous, errors))
            return 1;
    } else {
        // Cleared before createTable because that call writes the grid, and a later load must not
        // treat it as never written.
        table.gridNew = false;
        createTable(*table.grid, table.undo, *templateByName("h32"));
    }
    CommandPainting& painting = processPainting(c.settings);
    // Paints the whole canvas, whose pixels are undefined until a painting clears them, before it
    // is turned into an image.
    paintCanvas(painting.canvas, *table.grid, painting.painter, errors);
    const FileWriteResult written =
        saveImageByExtension(rasterImage(painting.canvas), target, fileNameOf(workFile));
    // A successful save prints nothing; a failure goes through the console message service with
    // the programmer caption.
    if (!written.ok()) {
        errors.showMessage(fileWriteFailureText(target, written), ProgrammerCaption,
                           MessageButtons::Ok);
        return 1;
    }
    return 0;
}
