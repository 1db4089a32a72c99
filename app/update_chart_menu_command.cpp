/*
 * Lays the open chart out again from a chosen list file and reports the outcome.
 * updateChartFromList reads the list and builds the new layout into a separate grid. It copies
 * that grid into the open table only once the update has been applied, so a cancel or refusal at
 * any earlier step leaves the table as it was. doneText assembles the closing report from the
 * ChartUpdateResult.
 */
#include "app/update_chart_command.h"

#include "app/chart_import_messages.h"
#include "app/chart_text_metrics.h"
#include "app/chart_update_messages.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/import_chart_command.h"
#include "app/import_chart_menu_command.h"
#include "app/import_chart_photos.h"
#include "app/main_window.h"
#include "app/work_file_dialog.h"
#include "document/cell_marking.h"
#include "document/undo_store.h"
#include "i18n/chart_list_texts.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "render/table_view.h"

#include <memory>

namespace {

// The few names too long for their boxes that the message shows; the rest are counted.
constexpr std::size_t WarningsShown = 10;

// Joins its lines with "\r\n" in this order: the done line, a note when the template changed, the
// change report, then at most WarningsShown warnings and a count of the rest. With 13 warnings, 10
// are listed and the last line counts 3.
std::string doneText(const ChartUpdateResult& result, const std::string& path)
{
    std::string text = chartListMessage(ChartListText::UpdatedChart,
                                        {{"file", path},
                                         {"people", std::to_string(result.people)},
                                         {"template", chartTemplateName(result.tableTemplate)}});
    if (result.templateChanged)
        text += "\r\n" + chartListMessage(ChartListText::NoUndoAcrossTemplate,
                                          {{"template", chartTemplateName(result.tableTemplate)}});
    text += "\r\n" + chartChangeReportText(result.report);
    const std::size_t shown = std::min(result.warnings.size(), WarningsShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + chartWarningMessage(result.warnings[i]);
    if (result.warnings.size() > shown)
        text += "\r\n" + importMessage(ImportText::MoreWarnings,
                                       {{"count", std::to_string(result.warnings.size() - shown)}});
    return text;
}

} // namespace

void updateChartFromList(MainWindow& w)
{
    EditorState& s = w.state;
    // Without an open table there is nothing to lay out again, so the command does nothing and
    // shows nothing.
    if (!s.tableOpen)
        return;
    const std::string caption(catalogText(CatalogTable::ProgrammerTitle));
    const std::string path =
        chooseChartList(s, w.messages, chartListMessage(ChartListText::UpdateMenuItem));
    // An empty path means the chooser was cancelled.
    if (path.empty())
        return;
    // The folder is remembered before the list is read, so it is kept even when the list is then
    // refused.
    s.lastFolder = folderPart(path);
    const ChartListFile list = readChartListFile(path);
    if (!list.refusal.empty()) {
        w.messages.showMessage(list.refusal, caption, MessageButtons::Ok);
        return;
    }
    const ChartTextMetrics metrics = defaultCellTextMetrics(s.painter.charsetCode);
    const ChartListFormat format = chartListFormat(path, list.bytes());
    const ChartPhotoSource photos = chartPhotoSource(path);
    // The new layout goes into a grid of its own, so the open table stays untouched until the
    // update is known to apply.
    auto updated = std::make_unique<TableGrid>();
    // The first pass keeps hand-added items (false). When it reports items in the way, the user is
    // asked, and a second pass with true repeats it on the same list, format, metrics and photos.
    ChartUpdateResult result =
        updateChart(*s.grid, list.bytes(), format, metrics, false, *updated, photos);
    if (!result.inTheWay.empty() && !result.refusal) {
        const std::string question = chartListMessage(
            ChartListText::InTheWayQuestion, {{"items", chartHandItemsText(result.inTheWay)}});
        // Any answer but Yes ends the command with the table unchanged.
        if (w.messages.showMessage(question, caption, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        result = updateChart(*s.grid, list.bytes(), format, metrics, true, *updated, photos);
    }
    // Covers a refusal from either pass, including a first pass that was refused outright and so
    // skipped the question.
    if (!result.applied()) {
        w.messages.showMessage(chartUpdateRefusalMessage(result), caption, MessageButtons::Ok);
        return;
    }

    if (result.templateChanged) {
        // Undo keeps tables of one size; like New and the import, a table of another template
        // starts a fresh history.
        *s.grid = std::move(*updated);
        // Clearing the history keeps Undo from restoring a table of the old template; the marks
        // are reset because they belong to the replaced cells.
        resetUndoStore(s.undo);
        resetMarks(s.editing, *s.grid);
        showNewDocument(w);
    } else {
        // One step back with Undo, as every table command is.
        takeSnapshot(s.undo, *s.grid);
        // The snapshot was taken before any cell is copied, so Undo returns to the old cells. The
        // loops read the new grid at the open grid's rows and columns, which this branch relies on
        // because the template did not change.
        TableGrid& grid = *s.grid;
        grid.lineThickness = updated->lineThickness;
        grid.lineColour = updated->lineColour;
        grid.paperColour = updated->paperColour;
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns; ++c)
                grid.at(r, c) = updated->at(r, c);
        // Marks are reset only after every cell has been replaced, then the table is painted from
        // the new cells.
        resetMarks(s.editing, grid);
        repaintTable(s.view, grid, s.painter, w.messages);
    }
    // Set in both branches. The report comes last, after the table is shown.
    s.modified = true;
    w.messages.showMessage(doneText(result, path), caption, MessageButtons::Ok);
}
