/*
 * Commands that create, convert and inspect work files through the process-wide table, painting
 * nothing. New builds a table from a named template and saves it; convert loads a work file, in
 * the previous format with --previous, and saves it under another name; info checks a file and
 * prints the table sizes from its first record. Each command gives exit code 0 or 1, and argument
 * mistakes also print the usage text.
 */
#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/work_file_commands.h"
#include "app/work_file_target.h"
#include "document/cell_record.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"

// The commands that read and write work files only; they run without Qt.

int commandNew(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    // --previous is refused here because this command reads no work file.
    if (a.paths.size() != 2 || a.previous)
        return usageError(c.err, "--new takes a template and an output file");
    const auto t = templateByName(a.paths[0]);
    if (!t)
        return usageError(c.err, "unknown template \"" + a.paths[0] + "\"");
    // No source file is passed, so only the target's own name and place are checked.
    if (const std::string refusal = workFileTargetRefusal(a.paths[1], {}); !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    CommandTable& table = processTable();
    // Cleared before createTable, which writes the grid.
    table.gridNew = false;
    createTable(*table.grid, table.undo, *t);
    ConsoleMessageService errors(c.err);
    return saveWorkFile(a.paths[1], *table.grid, errors) ? 0 : 1;
}

int commandConvert(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    if (a.paths.size() != 2)
        return usageError(c.err, "--convert takes an output file and a work file");
    // The target comes first and the source second, and the target is checked against that source
    // before anything is read.
    if (const std::string refusal = workFileTargetRefusal(a.paths[0], a.paths[1]);
        !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    CommandTable& table = processTable();
    ConsoleMessageService errors(c.err);
    if (!loadForCommand(table, a.paths[1], a.previous, errors))
        return 1;
    return saveWorkFile(a.paths[0], *table.grid, errors) ? 0 : 1;
}

int commandInfo(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    if (a.paths.size() != 1)
        return usageError(c.err, "--info takes a work file");
    // Only the first record's values are printed: the file is checked as a load checks it,
    // without building the table.
    ConsoleMessageService errors(c.err);
    CellRecord first;
    // The existence check runs first, so a missing file gets the Read file message rather than
    // checkWorkFile's; checkWorkFile fills first on success.
    if (!workFileThere(a.paths[0], errors) || !checkWorkFile(a.paths[0], a.previous, first, errors))
        return 1;
    const auto label = [](int row) {
        return std::string(catalogText(CatalogTable::TableInfoLabels, row));
    };
    // The catalog labels, rows 1 to 5, come between the five numbers with no other separator, so
    // the layout of the line rests on those texts.
    printLine(c.out, label(1) + std::to_string(first.cellWidth) + label(2) +
                         std::to_string(first.cellHeight) + label(3) +
                         std::to_string(first.tableRows) + label(4) +
                         std::to_string(first.tableColumns) + label(5) +
                         std::to_string(first.separation));
    return 0;
}
