#include "app/import_chart_menu_command.h"

#include "app/chart_import_messages.h"
#include "app/chart_text_metrics.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/import_chart_command.h"
#include "app/import_chart_photos.h"
#include "app/main_window.h"
#include "app/work_file_dialog.h"
#include "document/cell_marking.h"
#include "document/chart_import.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"
#include "platform/file_read.h"
#include "platform/message_service.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// A list with hundreds of names too long for their boxes would otherwise give a message
// box taller than the screen; the first few show what happened.
constexpr std::size_t WarningsShown = 10;

std::string programmerTitle()
{
    return std::string(catalogText(CatalogTable::ProgrammerTitle));
}

void showWarnings(const ChartImportResult& result, MessageService& messages)
{
    std::string text = importMessage(ImportText::ImportedChart,
                                     {{"people", std::to_string(result.people)},
                                      {"template", chartTemplateName(result.tableTemplate)}});
    const std::size_t shown = std::min(result.warnings.size(), WarningsShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + chartWarningMessage(result.warnings[i]);
    if (result.warnings.size() > shown)
        text += "\r\n" + importMessage(ImportText::MoreWarnings,
                                       {{"count", std::to_string(result.warnings.size() - shown)}});
    messages.showMessage(text, programmerTitle(), MessageButtons::Ok);
}

} // namespace

std::string chooseChartList(EditorState& state, MessageService& messages,
                            const std::string& menuItemText)
{
    FileDialogRequest request;
    std::string title = menuItemText;
    const std::string_view ellipsis = "…";
    if (title.ends_with(ellipsis))
        title.resize(title.size() - ellipsis.size());
    request.title = title;
    request.startFolder = state.lastFolder;
    request.filters = {{importMessage(ImportText::ListFilter), "*.csv;*.txt"},
                       {"CSV", "*.csv"},
                       {importMessage(ImportText::OutlineFilter), "*.txt"},
                       {importMessage(ImportText::AllFilesFilter), "*"}};
    return messages.chooseFile(request);
}

void importChartFromList(MainWindow& w)
{
    EditorState& s = w.state;
    // A cancelled chooser keeps lastFolder, so that the next chooser still starts there.
    const std::string path = chooseChartList(s, w.messages, importMessage(ImportText::MenuItem));
    if (path.empty())
        return;
    s.lastFolder = folderPart(path);

    const FileReadResult file = readWholeFile(path, MaxChartFileBytes);
    if (file.error == FileReadError::TooLarge) {
        w.messages.showMessage(chartRefusalMessage(chartRefusal(ChartRefusalKind::FileTooLarge)),
                               programmerTitle(), MessageButtons::Ok);
        return;
    }
    if (file.error != FileReadError::None) {
        w.messages.showMessage(unreadableListMessage(path, file), programmerTitle(),
                               MessageButtons::Ok);
        return;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()),
                                 file.bytes.size());

    // The grid and the undo store are only touched once the chart fits.
    const ChartImportResult result = importChart(
        bytes, chartListFormat(path, bytes), ChartTemplateRequest{},
        defaultCellTextMetrics(s.painter.charsetCode), *s.grid, s.undo, chartPhotoSource(path));
    if (result.refusal) {
        w.messages.showMessage(chartRefusalMessage(*result.refusal), programmerTitle(),
                               MessageButtons::Ok);
        return;
    }

    resetMarks(s.editing, *s.grid);
    showNewDocument(w);
    // The chart exists only in memory: leaving asks to save it, and Record file asks for a
    // name rather than offering the table that was open before.
    s.modified = true;
    s.currentWorkFile.clear();
    s.openFile.clear();
    if (!result.warnings.empty())
        showWarnings(result, w.messages);
}
