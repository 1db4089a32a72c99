/*
 * Dispatches menu command ids to the cell edits of the open table and turns an edit's refusal into
 * a two-line message. runCellCommand first lets the copy configurator take the id, then requires
 * an open table, then asks runTableCommand, which maps each id to one edit on the state's editing,
 * grid and undo records. The outcome marks the table modified when cells changed and shows any
 * refusal. Every id that runTableCommand handles returns true, so the caller repaints even after a
 * refusal.
 */
#include "app/cell_commands.h"

#include "app/menu_bar.h"

#include "app/editor_state.h"
#include "document/cell_edits.h"
#include "document/chart_commands.h"
#include "document/copy_config.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

#include <optional>
#include <string>

namespace {

// Where a refusal's two lines come from: each is a catalog table and a row in it, and showRefusal
// joins the two with a line break.
struct RefusalText {
    CatalogTable firstTable;
    int firstRow;
    CatalogTable secondTable;
    int secondRow;
};

RefusalText refusalText(EditRefusal refusal)
{
    switch (refusal) {
    case EditRefusal::NoHorizontalMerge:
        return {CatalogTable::MergeMsgs, 1, CatalogTable::MergeMsgs, 2};
    case EditRefusal::NoVerticalMerge:
        return {CatalogTable::NoVerticalMergeMsg, 1, CatalogTable::MergeMsgs, 2};
    case EditRefusal::NoCellToCancel:
        return {CatalogTable::OverrideCellPrompt, 1, CatalogTable::ClearCellPrompts, 2};
    case EditRefusal::NoCellToCopy:
        return {CatalogTable::CopyCellPrompt, 1, CatalogTable::ClearCellPrompts, 2};
    case EditRefusal::NoCellToPaste:
        return {CatalogTable::PasteCellPrompt, 1, CatalogTable::ClearCellPrompts, 2};
    // A clear refusal and no refusal both fall through to rows 1 and 2 of the clear prompts below,
    // as does a value outside the enum.
    case EditRefusal::NoCellToClear:
    case EditRefusal::None:
        break;
    }
    return {CatalogTable::ClearCellPrompts, 1, CatalogTable::ClearCellPrompts, 2};
}

void showRefusal(MessageService& messages, EditRefusal refusal)
{
    const RefusalText t = refusalText(refusal);
    const std::string text = std::string(catalogText(t.firstTable, t.firstRow)) + "\r\n" +
                             std::string(catalogText(t.secondTable, t.secondRow));
    messages.showMessage(text, std::string(catalogText(CatalogTable::ProgrammerTitle)),
                         MessageButtons::Ok);
}

// The outcome of a command of the Edit, Table or Organization chart menus; none for any
// other id.
std::optional<EditOutcome> runTableCommand(EditorState& state, int commandId)
{
    EditingState& editing = state.editing;
    TableGrid& grid = *state.grid;
    switch (commandId) {
    case 1010:
        return mergeAcross(editing, grid, state.undo);
    case 1011:
        return mergeDown(editing, grid, state.undo);
    case 1012:
        return cancelCell(editing, grid, state.undo);
    case 1020:
        return copyCell(editing, grid);
    case 1021:
        return pasteCell(editing, grid, state.undo);
    case 1025:
        return clearCell(editing, grid, state.undo);
    case 1050:
        return selectAll(editing, grid);
    case 1051:
        return undoEdit(editing, grid, state.undo);
    case RedoItem:
        return redoEdit(editing, grid, state.undo);
    case 3300:
        // Table creation reports changed cells only when it made more than zero of them; neither
        // creation command ever reports a refusal.
        return EditOutcome{EditRefusal::None, createTableCells(grid, state.undo) > 0};
    case 3301:
        return EditOutcome{EditRefusal::None, createLine(grid, state.undo)};
    default:
        return std::nullopt;
    }
}

} // namespace

bool runCellCommand(EditorState& state, MessageService& messages, int commandId)
{
    // Checked before the open-table test, so the copy configurator's switches work without a
    // table; they never ask for a repaint.
    if (applyCopyConfigCommand(state.editing.copyConfig, commandId)) {
        // The settings file is written from the settings record, so it follows every change.
        state.settings.copySwitches = state.editing.copyConfig;
        return false;
    }
    // The menu greys these commands while no table is open; a shortcut must not reach an
    // empty grid either.
    if (!state.tableOpen)
        return false;
    const std::optional<EditOutcome> outcome = runTableCommand(state, commandId);
    if (!outcome)
        return false;
    if (outcome->cellsChanged)
        state.modified = true;
    if (outcome->refusal != EditRefusal::None)
        showRefusal(messages, outcome->refusal);
    return true;
}
