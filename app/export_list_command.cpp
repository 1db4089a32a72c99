/*
 * Writes the open table's organization chart as a CSV list, from the command line (a work file and
 * a target) or from the menu (the open table and a name picked in the save chooser). Both paths
 * first check the target against work-file names and the other target rules, then call
 * exportChartList with text metrics for the configured charset. Both refuse a chart with nobody in
 * it, and write the CSV in one atomic step. Ambiguously joined boxes are reported as a note that
 * never fails the export.
 */
#include "app/export_list_command.h"

#include "app/chart_text_metrics.h"
#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/editor_state.h"
#include "app/export_commands.h"
#include "app/main_window.h"
#include "app/work_file_commands.h"
#include "app/work_file_dialog.h"
#include "i18n/chart_list_texts.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"
#include "platform/atomic_file.h"
#include "platform/message_service.h"

#include <span>

namespace {

// Cells are held counted from 0 and shown counted from 1: {0, 2} is reported as row 1, column 3.
std::string cellText(std::pair<int, int> cell)
{
    return chartListMessage(ChartListText::Cell, {{"row", std::to_string(cell.first + 1)},
                                                  {"column", std::to_string(cell.second + 1)}});
}

// The CSV's characters are handed over unchanged as bytes, with no terminator added.
FileWriteResult writeList(const std::string& path, const std::string& csv)
{
    return writeFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(csv.data()),
                                            csv.size()));
}

std::string listWritten(const ChartListExport& exported, const std::string& path)
{
    return chartListMessage(ChartListText::ExportedList,
                            {{"people", std::to_string(exported.people)}, {"file", path}});
}

// A list never replaces a work file, nor the table it is read from.
std::string listTargetRefusal(const std::string& target, const std::string& workFile)
{
    // The work-file check comes first so that its message names the list; otherwise
    // pictureTargetRefusal decides, given the work file being read. Empty means the target is
    // accepted.
    if (isWorkFileName(target))
        return chartListMessage(ChartListText::ListTargetIsWorkFile, {{"file", target}});
    return pictureTargetRefusal(target, workFile);
}

} // namespace

std::string chartAmbiguityMessage(const ChartListExport& exported)
{
    if (exported.ambiguousCells.empty())
        return {};
    std::string cells;
    for (const auto& group : exported.ambiguousCells) {
        if (!cells.empty())
            cells += "; ";
        // Groups are joined by "; " and the cells within a group by ", ", so {{0,0},{0,1}} and
        // {{2,3}} give cellText(0,0), cellText(0,1); cellText(2,3).
        for (std::size_t i = 0; i < group.size(); ++i)
            cells += (i == 0 ? "" : ", ") + cellText(group[i]);
    }
    return chartListMessage(ChartListText::Ambiguous, {{"cells", cells}});
}

// Gives the exit code, 0 written and 1 refused or failed. The target is checked before the work
// file is loaded, so a refused target costs no read.
int commandExportList(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    if (a.paths.size() != 2)
        return usageError(c.err, "--export-list takes a work file and an output list");
    const std::string& workFile = a.paths[0];
    const std::string& target = a.paths[1];
    if (const std::string refusal = listTargetRefusal(target, workFile); !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    CommandTable& table = processTable();
    ConsoleMessageService errors(c.err);
    if (!loadForCommand(table, workFile, a.previous, errors))
        return 1;
    const ChartListExport exported =
        exportChartList(*table.grid, defaultCellTextMetrics(c.settings.charsetCode));
    // An empty chart writes no file and counts as a failure.
    if (exported.people == 0) {
        printLine(c.err, chartListMessage(ChartListText::NobodyToExport));
        return 1;
    }
    // The note goes to standard error before writing, so it shows even when the write then fails.
    if (const std::string ambiguous = chartAmbiguityMessage(exported); !ambiguous.empty())
        printLine(c.err, ambiguous);
    const FileWriteResult written = writeList(target, exported.csv);
    if (!written.ok()) {
        printLine(c.err, fileWriteFailureText(target, written));
        return 1;
    }
    printLine(c.out, listWritten(exported, target));
    return 0;
}

// With no table open nothing happens. The chart is exported before the chooser opens, so an empty
// chart is refused without asking for a name.
void exportChartAsList(MainWindow& w)
{
    EditorState& s = w.state;
    if (!s.tableOpen)
        return;
    const std::string caption(catalogText(CatalogTable::ProgrammerTitle));
    const ChartListExport exported =
        exportChartList(*s.grid, defaultCellTextMetrics(s.painter.charsetCode));
    if (exported.people == 0) {
        w.messages.showMessage(chartListMessage(ChartListText::NobodyToExport), caption,
                               MessageButtons::Ok);
        return;
    }
    FileDialogRequest request;
    request.save = true;
    std::string title = chartListMessage(ChartListText::ExportMenuItem);
    if (const std::string_view ellipsis = "…"; title.ends_with(ellipsis))
        title.resize(title.size() - ellipsis.size());
    request.title = title;
    request.startFolder = s.lastFolder;
    // The proposal takes the work file's name with ".csv" in place of its extension, or
    // "chart.csv" while the table has no file name.
    request.proposedName = s.currentWorkFile.empty()
                               ? std::string("chart.csv")
                               : nameWithoutExtension(s.currentWorkFile) + ".csv";
    request.filters = {{"CSV", "*.csv"}, {importMessage(ImportText::AllFilesFilter), "*"}};
    request.defaultExtension = "csv";
    const std::string path = w.messages.chooseFile(request);
    if (path.empty())
        return;
    // The folder is kept even if the target is then refused, so the next chooser starts where the
    // user just was.
    s.lastFolder = folderPart(path);
    if (const std::string refusal = listTargetRefusal(path, s.currentWorkFile); !refusal.empty()) {
        w.messages.showMessage(refusal, caption, MessageButtons::Ok);
        return;
    }
    const FileWriteResult written = writeList(path, exported.csv);
    std::string text =
        written.ok() ? listWritten(exported, path) : fileWriteFailureText(path, written);
    // The note is added on its own line only after a successful write; a failure shows the failure
    // text alone.
    if (const std::string ambiguous = chartAmbiguityMessage(exported);
        written.ok() && !ambiguous.empty())
        text += "\r\n" + ambiguous;
    w.messages.showMessage(text, caption, MessageButtons::Ok);
}
