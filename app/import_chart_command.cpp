/*
 * Runs the --import-chart command. It reads a chart list, lays the chart out into a fresh grid
 * with its own undo store and saves it as a work file, touching no open table. Checks run in
 * order: arguments, the output target, reading the list (bounded by MaxChartFileBytes), then the
 * import itself. Each refusal prints to err and returns 1 before anything is written. Warnings are
 * printed but do not stop the save. commandImportChart adapts a CommandContext to
 * runImportChartCommand, which expects the option name as its first argument.
 */
#include "app/import_chart_command.h"

#include "app/chart_import_messages.h"
#include "app/chart_text_metrics.h"
#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/console_messages.h"
#include "app/import_chart_photos.h"
#include "app/work_file_commands.h"
#include "app/work_file_target.h"
#include "document/chart_list_text.h"
#include "document/table_grid.h"
#include "document/undo_store.h"
#include "i18n/file_target_texts.h"
#include "i18n/import_texts.h"
#include "platform/file_read.h"
#include "platform/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr const char* Usage =
    "Usage: cuadrivista --import-chart LIST OUT.qvtb [--template NAME]\n"
    "  (LIST: a .csv with the columns id, name, manager, title, colour, photo,\n"
    "  or a .txt outline; NAME: h16 h24 h32 h64 v16 v24 v32 v64)\n";

// Returns 1 so that callers can return its result as the exit code.
int usageError(std::FILE* err, const std::string& problem)
{
    std::fprintf(err, "cuadrivista: %s\n%s", problem.c_str(), Usage);
    return 1;
}

void printLine(std::FILE* stream, const std::string& text)
{
    std::fprintf(stream, "%s\n", consoleText(text).c_str());
}

// Gives the last extension, lower-cased and with its dot: "a/List.CSV" gives ".csv". A dot in a
// folder name does not count: "dir.v2/list" gives an empty string, as does a path with no dot.
std::string lowerExtension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

} // namespace

// The extension decides when it is known; only otherwise is the content inspected.
ChartListFormat chartListFormat(const std::string& path, std::string_view bytes)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".csv")
        return ChartListFormat::Csv;
    if (ext == ".txt")
        return ChartListFormat::Outline;
    const std::string text = chartListText(bytes);
    // Only the first line is looked at, split on commas. A header "Id, Name ,Boss" yields the
    // field " Name ", which after trimmedField and lower-casing matches "name", so the file is
    // read as a CSV.
    std::string_view rest = std::string_view(text).substr(0, text.find('\n'));
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string field(trimmedField(rest.substr(0, comma)));
        std::transform(field.begin(), field.end(), field.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (field == "name" || field == "\"name\"")
            return ChartListFormat::Csv;
        // The last field has been checked without a match.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return ChartListFormat::Outline;
}

int runImportChartCommand(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err)
{
    std::vector<std::string> paths;
    ChartTemplateRequest request;
    // Index 0 is the option itself. --template may come before or after the paths; when it is
    // given twice, the later valid name wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--template") {
            if (i + 1 >= arguments.size())
                return usageError(err, "--template needs a name");
            request.forced = templateByName(arguments[++i]);
            if (!request.forced)
                return usageError(err, "unknown template \"" + arguments[i] + "\"");
        } else {
            paths.push_back(arguments[i]);
        }
    }
    if (paths.size() != 2)
        return usageError(err, "--import-chart takes a list and an output file");
    const std::string& listPath = paths[0];
    const std::string& outPath = paths[1];

    // The target is checked before the list is read, given the list's path too, so a refused
    // target costs no read.
    if (const std::string refusal = workFileTargetRefusal(outPath, listPath); !refusal.empty()) {
        printLine(err, refusal);
        return 1;
    }

    const FileReadResult file = readWholeFile(listPath, MaxChartFileBytes);
    // A list over the size limit gets the chart refusal, not the unreadable-file message.
    if (file.error == FileReadError::TooLarge) {
        printLine(err, chartRefusalMessage(chartRefusal(ChartRefusalKind::FileTooLarge)));
        return 1;
    }
    if (file.error != FileReadError::None) {
        printLine(err, unreadableListMessage(listPath, file));
        return 1;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()),
                                 file.bytes.size());

    // The settings are used only for the charset the text metrics measure with.
    const Settings settings = readSettings(settingsPath());
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    const ChartImportResult result = importChart(bytes, chartListFormat(listPath, bytes), request,
                                                 defaultCellTextMetrics(settings.charsetCode),
                                                 *grid, undo, chartPhotoSource(listPath));
    if (result.refusal) {
        printLine(err, chartRefusalMessage(*result.refusal));
        return 1;
    }
    // Warnings are printed before saving and do not make the command fail.
    for (const ChartWarning& warning : result.warnings)
        printLine(err, chartWarningMessage(warning));
    ConsoleMessageService errors(err);
    if (!saveWorkFile(outPath, *grid, errors))
        return 1;
    // Only the success message goes to out; every other line goes to err.
    printLine(out, importMessage(ImportText::SavedChart,
                                 {{"people", std::to_string(result.people)},
                                  {"file", outPath},
                                  {"template", chartTemplateName(result.tableTemplate)}}));
    return 0;
}

int commandImportChart(const CommandContext& context)
{
    // runImportChartCommand skips its first argument, so the option name is put back in front of
    // the context's arguments.
    std::vector<std::string> arguments{"--import-chart"};
    arguments.insert(arguments.end(), context.arguments.begin(), context.arguments.end());
    return runImportChartCommand(arguments, context.out, context.err);
}
