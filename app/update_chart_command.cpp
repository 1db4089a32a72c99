/*
 * Updates a chart work file from the command line with a list file. readChartListFile reads the
 * list with a size limit and turns any failure into a refusal text. commandUpdateChart takes two
 * paths and the --dry-run and --force flags, checks the target, reads the list and loads the work
 * file. It then builds the updated table in a new grid, prints the warnings and the change report,
 * and saves unless it is a dry run. It returns 0 on success and 1 on any refusal or failure.
 */
#include "app/update_chart_command.h"

#include "app/chart_import_messages.h"
#include "app/chart_text_metrics.h"
#include "app/chart_update_messages.h"
#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/import_chart_command.h"
#include "app/import_chart_photos.h"
#include "app/work_file_commands.h"
#include "app/work_file_target.h"
#include "i18n/chart_list_texts.h"
#include "i18n/file_target_texts.h"
#include "i18n/import_texts.h"

#include <cerrno>
#include <cstring>
#include <memory>

ChartListFile readChartListFile(const std::string& path)
{
    ChartListFile list;
    list.file = readWholeFile(path, MaxChartFileBytes);
    const FileReadResult& file = list.file;
    if (file.error == FileReadError::TooLarge) {
        list.refusal = chartRefusalMessage(chartRefusal(ChartRefusalKind::FileTooLarge));
    } else if (file.error != FileReadError::None) {
        // When no system error code was kept, EIO is used so that the message still names a cause.
        const int error = file.systemError != 0 ? file.systemError : EIO;
        const std::string reason = file.error == FileReadError::NotRegularFile
                                       ? fileTargetText(FileTargetText::NotRegularFile, path)
                                       : fileErrorText(error, std::strerror(error));
        // The general unreadable-file message and the specific reason are joined by a CRLF line
        // break.
        list.refusal = importMessage(ImportText::Unreadable, {{"file", path}}) + "\r\n" + reason;
    }
    return list;
}

int commandUpdateChart(const CommandContext& c)
{
    std::vector<std::string> paths;
    bool dryRun = false;
    bool force = false;
    // The flags may appear anywhere, and every other argument is taken as a path. In "a b
    // --dry-run", a is the list and b is the work file.
    for (const std::string& argument : c.arguments) {
        if (argument == "--dry-run")
            dryRun = true;
        else if (argument == "--force")
            force = true;
        else
            paths.push_back(argument);
    }
    if (paths.size() != 2)
        return usageError(c.err, "--update-chart takes a list and a work file");
    const std::string& listPath = paths[0];
    const std::string& chartPath = paths[1];
    // The target is checked before anything is read, so a refused target stops the command without
    // reading either file.
    if (const std::string refusal = workFileTargetRefusal(chartPath, listPath); !refusal.empty()) {
        printLine(c.err, refusal);
        return 1;
    }
    const ChartListFile list = readChartListFile(listPath);
    if (!list.refusal.empty()) {
        printLine(c.err, list.refusal);
        return 1;
    }
    CommandTable& table = processTable();
    ConsoleMessageService errors(c.err);
    if (!loadForCommand(table, chartPath, false, errors))
        return 1;
    // The update is written into a separate grid, so the loaded table is not touched when the
    // update is refused; only this grid is ever saved.
    auto updated = std::make_unique<TableGrid>();
    const ChartUpdateResult result =
        updateChart(*table.grid, list.bytes(), chartListFormat(listPath, list.bytes()),
                    defaultCellTextMetrics(c.settings.charsetCode), force, *updated,
                    chartPhotoSource(listPath));
    if (!result.applied()) {
        printLine(c.err, chartUpdateRefusalMessage(result));
        return 1;
    }
    for (const ChartWarning& warning : result.warnings)
        printLine(c.err, chartWarningMessage(warning));
    printLine(c.out, chartChangeReportText(result.report));
    // A dry run still prints the warnings and the report, but saves nothing and succeeds.
    if (dryRun) {
        printLine(c.out, chartListMessage(ChartListText::DryRun));
        return 0;
    }
    if (!saveWorkFile(chartPath, *updated, errors))
        return 1;
    printLine(c.out, chartListMessage(ChartListText::UpdatedChart,
                                      {{"file", listPath},
                                       {"people", std::to_string(result.people)},
                                       {"template", chartTemplateName(result.tableTemplate)}}));
    return 0;
}
