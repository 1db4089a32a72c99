/*
 * Dispatches the editor window's menu commands and keeps the menu item states in step with the
 * editor state. runCommand sends an id through dispatchCommand, in which the first matching test
 * wins: templates, cell commands, box commands, tools, recent files, languages, charsets, then a
 * switch over single ids. Unless the command ended the window, runCommand then refreshes the
 * document state, the bars, the keyboard cursor and the focus. rebuildMenus makes a new menu bar
 * and applies the states again through restoreMenuStates. Replacing the table or leaving goes
 * through settleUnsavedChanges first, and endWindow, which runs once, saves the settings and ends
 * recovery before closing.
 */
#include "app/command_table.h"
#include "app/canvas_area.h"
#include "app/canvas_zoom.h"

#include "app/box_commands.h"
#include "app/cell_commands.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/export_commands.h"
#include "app/export_list_command.h"
#include "app/import_chart_menu_command.h"
#include "app/keyboard_cursor.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/picture_export_menu.h"
#include "app/program_version.h"
#include "app/qt_translations.h"
#include "app/recovery_keeper.h"
#include "app/update_chart_command.h"
#include "app/window_bars.h"
#include "app/work_file_commands.h"
#include "app/work_file_dialog.h"
#include "document/table_template.h"
#include "i18n/editor_texts.h"
#include "i18n/help_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "platform/settings_file.h"
#include "render/new_table_cells.h"
#include "render/page_frame.h"
#include "render/ruler.h"
#include "ui/author_dialog.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>

namespace {

// Catalog text as a std::string, from row 1 unless another row is given.
std::string text(CatalogTable table, int row = 1)
{
    return std::string(catalogText(table, row));
}

// Template ids are tested before this one in dispatchCommand, so a template id never reaches the
// cell commands.
bool isCellCommand(int id)
{
    switch (id) {
    case 1010:
    case 1011:
    case 1012:
    case 1020:
    case 1021:
    case 1025:
    case 1050:
    case 1051:
    case RedoItem:
    case 1110:
    case 3300:
    case 3301:
        return true;
    default:
        // The ids from 1070 to 1085 are a range of their own, shared with isCopyConfigurator.
        return id >= 1070 && id <= 1085;
    }
}

// These ids are a subset of the cell commands, and cellCommand lets them run even when no table is
// open.
bool isCopyConfigurator(int id)
{
    return (id >= 1070 && id <= 1085) || id == 1110;
}

// After New or a load: the table commands come alive, Undo waits for the first snapshot,
// Paste keeps its state. The one list of them keeps what is greyed and what comes alive the
// same.
void enableTableCommands(MainWindow& w)
{
    // The skipped id follows copyAvailable instead: cellCommand enables it and restoreMenuStates
    // greys it.
    for (const int id : TableCommands)
        if (id != 1021)
            setItemState(w.menuItems, id, ItemEnabled);
    // Greyed after the loop, which may have just enabled them.
    setItemState(w.menuItems, 1051, ItemGreyed);
    setItemState(w.menuItems, RedoItem, ItemGreyed);
}

void showCopyConfigChecks(MainWindow& w)
{
    // One menu item per switch, checked when the switch is nonzero.
    for (int k = 0; k < 15; ++k)
        setItemState(w.menuItems, CopyConfigItems[k],
                     w.state.editing.copyConfig[k] != 0 ? ItemChecked : ItemEnabled);
}

void showToolChecks(MainWindow& w)
{
    // Tools are numbered from 1: the item at index i is checked when the tool is i + 1.
    for (int i = 0; i < 4; ++i)
        setItemState(w.menuItems, LeftToolItems[i],
                     w.state.leftTool == i + 1 ? ItemChecked : ItemEnabled);
    for (int i = 0; i < 2; ++i)
        setItemState(w.menuItems, RightToolItems[i],
                     w.state.rightTool == i + 1 ? ItemChecked : ItemEnabled);
}

void newTable(MainWindow& w, int id)
{
    // Nothing changes when the id has no template or when the user cancels over unsaved changes.
    const auto tableTemplate = templateForCommand(id);
    if (!tableTemplate || !settleBeforeReplacing(w))
        return;
    EditorState& s = w.state;
    s.tableOpen = true;
    // A fresh bitmap; the buffers are cleared to paper and framed before the new cells are drawn
    // from the grid that createTable has just filled.
    s.view.tableBitmap = createRaster(CanvasSize, CanvasSize);
    clearToPaper(s.view.screenBuffer, *s.grid);
    clearToPaper(s.view.tableBitmap, *s.grid);
    drawPageFrame(s.view.tableBitmap);
    createTable(*s.grid, s.undo, *tableTemplate);
    drawNewTableCells(s.view.tableBitmap, *s.grid);
    // The view stays where it was scrolled to.
    showTable(s.view, s.view.viewOffsetY);
    showScreenBufferOnCanvas(w);
    redrawRulers(w);
    enableTableCommands(w);
    // The new table is unmodified and has no file name yet.
    s.modified = false;
    s.openFile.clear();
}

void readFile(MainWindow& w, bool previousFormat)
{
    if (!settleBeforeReplacing(w))
        return;
    EditorState& s = w.state;
    // The dialog leaves its choice in currentWorkFile; when that is empty, nothing is loaded.
    workFileDialog(s, w.messages, false);
    if (s.currentWorkFile.empty())
        return;
    if (!workFileExists(s.currentWorkFile)) {
        w.messages.showMessage(text(CatalogTable::WorkFileMsgs, 1) + "\r\n" + s.currentWorkFile +
                                   "\r\n" + text(CatalogTable::WorkFileMsgs, 2),
                               text(CatalogTable::ProgrammerTitle), MessageButtons::Ok);
        return;
    }
    // Loads the file in the previous format when asked; a failed load leaves the display, the
    // modified flag and the file name unchanged.
    const int loaded = previousFormat
                           ? loadPreviousWorkFile(s.currentWorkFile, *s.grid, s.undo, w.messages)
                           : loadWorkFile(s.currentWorkFile, *s.grid, s.undo, w.messages);
    if (loaded != 0) {
        showNewDocument(w);
        s.modified = false;
        tableFileChanged(w, s.currentWorkFile);
    }
}

void cutExport(MainWindow& w, CutExportKind kind)
{
    if (!w.state.tableOpen)
        return;
    // The chooser follows the export kind; an empty path ends the export.
    const std::string path = kind == CutExportKind::Jpeg ? chooseJpegExport(w.state, w.messages)
                                                         : chooseBitmapExport(w.state, w.messages);
    if (path.empty())
        return;
    // The bitmap chooser proposes the last picture placed in a cell: replacing that picture,
    // or any other file, without a word would lose it.
    if (workFileExists(path) &&
        w.messages.showMessage(
            text(CatalogTable::OverwriteMsgs, 1) + "\r\n" + text(CatalogTable::OverwriteMsgs, 2),
            text(CatalogTable::ProgrammerTitle), MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    runCutExport(kind, path, w.state, w.messages);
}

void author(MainWindow& w)
{
    // One author dialog at a time: the flag is set here and cleared by the dialog's closing
    // callback.
    if (w.state.authorOpen)
        return;
    w.state.authorOpen = true;
    // The callback holds a pointer into the window's state, so that state must outlive the dialog.
    EditorState* state = &w.state;
    openAuthorDialog(&w, [state] { state->authorOpen = false; });
}

void cellCommand(MainWindow& w, int id)
{
    EditorState& s = w.state;
    // With no table open, only the copy configurators run.
    if (!s.tableOpen && !isCopyConfigurator(id))
        return;
    // The table is repainted only when the command reports a change.
    if (runCellCommand(s, w.messages, id))
        repaintTable(s.view, *s.grid, s.painter, w.messages);
    // The configurators only refresh their checks and return before the copy step below.
    if (isCopyConfigurator(id)) {
        showCopyConfigChecks(w);
        return;
    }
    // This step only enables; greying is left to restoreMenuStates.
    if (s.editing.copyAvailable)
        setItemState(w.menuItems, 1021, ItemEnabled);
}

void changeLanguage(MainWindow& w, LanguageId language)
{
    // Stored, applied and saved before the Qt translations load, and the menus are rebuilt last so
    // that they take the new texts.
    w.state.settings.language = language;
    setCurrentLanguage(language);
    saveSettings(w);
    loadQtTranslations(language);
    rebuildMenus(w);
}

void changeFavouriteBackground(MainWindow& w)
{
    w.state.settings.favouriteBackground = w.state.capturedColour;
    saveSettings(w);
    rebuildMenus(w);
}

void changeRulerKind(MainWindow& w)
{
    int& kind = w.state.settings.rulerKind;
    // Cycles 1, 2, 3, then back to 1; any value of 3 or more also becomes 1.
    kind = kind + 1 > 3 ? 1 : kind + 1;
    redrawRulers(w);
    saveSettings(w);
}

// Asked before the changes could be lost; Save writes them where Save would, Discard drops
// them with their recovery copy.
bool settleUnsavedChanges(MainWindow& w)
{
    // Nothing is asked when there are no unsaved changes.
    if (!w.state.modified)
        return true;
    const MessageAnswer answer = w.messages.showMessage(editorText(EditorText::UnsavedChanges),
                                                        text(CatalogTable::ProgrammerTitle),
                                                        MessageButtons::SaveDiscardCancel);
    // Yes means Save: the caller goes on only when saveFile returns true.
    if (answer == MessageAnswer::Yes)
        return saveFile(w);
    // Cancel, or any answer other than No, stops the replacement or the exit.
    if (answer != MessageAnswer::No)
        return false;
    discardRecoveryCopy(w);
    return true;
}

} // namespace

void rebuildMenus(MainWindow& w)
{
    // The callback holds a pointer to this window and runs each chosen id through runCommand.
    MainWindow* window = &w;
    w.menuItems = buildMenuBar(
        w, w.state.settings.favouriteBackground, [window](int id) { runCommand(*window, id); },
        w.state.settings.recentFiles);
    // The new menu items take their checks and greyed states again from the editor state.
    restoreMenuStates(w);
    retranslateWindowBars(w);
}

void endWindow(MainWindow& w)
{
    // The flag is set before anything else, so a second call returns at once, even during the
    // first.
    if (w.ended)
        return;
    w.ended = true;
    // Every way out keeps the preferences; a failure is told once, as nothing else will.
    if (!saveSettings(w))
        w.messages.showMessage(fillIn(editorText(EditorText::SettingsNotWritten), settingsPath()),
                               text(CatalogTable::ProgrammerTitle), MessageButtons::Ok);
    // Recovery ends before the window closes, and onEnded, when set, runs last.
    endRecovery(w);
    w.close();
    if (w.onEnded)
        w.onEnded();
}

void redrawRulers(MainWindow& w)
{
    EditorState& s = w.state;
    // Both vertical rasters are cleared to paper, because the kind may draw nothing on them.
    clearToPaper(s.verticalRulerBitmap, *s.grid);
    clearToPaper(s.verticalRulerBuffer, *s.grid);
    // The horizontal ruler keeps its last picture when the kind draws nothing.
    drawRuler(s.horizontalRuler, s.settings.rulerKind, RulerOrientation::Horizontal, *s.grid);
    drawRuler(s.verticalRulerBitmap, s.settings.rulerKind, RulerOrientation::Vertical, *s.grid);
    // The vertical ruler is copied with the view's vertical offset, so the ruler shown follows the
    // scroll.
    copyRaster(s.verticalRulerBitmap, s.verticalRulerBuffer, 0, s.view.viewOffsetY);
    w.horizontalRuler->setPixmap(QPixmap::fromImage(rasterImage(s.horizontalRuler)));
    w.verticalRuler->setPixmap(QPixmap::fromImage(rasterImage(s.verticalRulerBuffer)));
    showRulersAtZoom(w);
    // The focus goes back to the canvas after the ruler pixmaps change.
    w.canvas->setFocus();
}

void showNewDocument(MainWindow& w)
{
    EditorState& s = w.state;
    s.tableOpen = true;
    // A fresh table bitmap, fully repainted from the grid, then the rulers and the table commands.
    s.view.tableBitmap = createRaster(CanvasSize, CanvasSize);
    repaintTable(s.view, *s.grid, s.painter, w.messages);
    redrawRulers(w);
    enableTableCommands(w);
}

void restoreMenuStates(MainWindow& w)
{
    EditorState& s = w.state;
    showCharsetChecks(s, w.menuItems);
    showCopyConfigChecks(w);
    // With no table open, every table command is greyed.
    if (!s.tableOpen)
        for (const int id : TableCommands)
            setItemState(w.menuItems, id, ItemGreyed);
    // Undo waits for a snapshot after a rebuild too, rather than offering to restore the
    // table as it was created or loaded.
    if (s.tableOpen && s.undo.lastWritten < 0)
        setItemState(w.menuItems, 1051, ItemGreyed);
    // The copy item follows copyAvailable after every rebuild.
    if (!s.editing.copyAvailable)
        setItemState(w.menuItems, 1021, ItemGreyed);
    showToolChecks(w);
}

bool saveSettings(MainWindow& w)
{
    // The copy switches are copied into the settings first, so that the written file carries them.
    w.state.settings.copySwitches = w.state.editing.copyConfig;
    return writeSettings(settingsPath(), w.state.settings);
}

void exitProgram(MainWindow& w)
{
    // A cancelled or failed save keeps the window open.
    if (!settleUnsavedChanges(w))
        return;
    endWindow(w);
}

bool confirmLeaving(MainWindow& w)
{
    // Leaving is confirmed first; only then are unsaved changes settled.
    if (w.messages.showMessage(text(CatalogTable::ReallyExitMsg),
                               text(CatalogTable::ProgrammerTitle),
                               MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    return settleUnsavedChanges(w);
}

bool settleBeforeReplacing(MainWindow& w)
{
    return settleUnsavedChanges(w);
}

void askToLeave(MainWindow& w)
{
    if (confirmLeaving(w))
        endWindow(w);
}

namespace {

// The keys of every menu item that has one, read from the bar itself so that the list is
// always the one the menus answer to, then the canvas's own keys.
void showShortcuts(MainWindow& w)
{
    std::string list = helpText(HelpText::ShortcutsHeading) + "\r\n";
    // The shortcuts are listed in the order of the menuItems map, skipping items without keys.
    for (const auto& [id, action] : w.menuItems) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // The '&' markers are removed from the item texts before they are listed.
        list += "    " + keys.join(", ").toStdString() + "  \xE2\x80\x94  " +
                action->text().remove('&').toStdString() + "\r\n";
    }
    list += "\r\n" + helpText(HelpText::CanvasKeys);
    w.messages.showMessage(list, helpText(HelpText::ShortcutsItem), MessageButtons::Ok);
}

void dispatchCommand(MainWindow& w, int id)
{
    EditorState& s = w.state;
    // The order of the tests matters: the first one that matches handles the id and returns.
    if (templateForCommand(id)) {
        newTable(w, id);
        return;
    }
    if (isCellCommand(id)) {
        cellCommand(w, id);
        return;
    }
    if (id == MakeBoxItem || id == ConnectBoxesItem) {
        if (runBoxCommand(s, w.messages, id))
            repaintTable(s.view, *s.grid, s.painter, w.messages);
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (LeftToolItems[i] == id) {
            s.leftTool = i + 1;
            showToolChecks(w);
            return;
        }
    for (int i = 0; i < 2; ++i)
        if (RightToolItems[i] == id) {
            s.rightTool = i + 1;
            showToolChecks(w);
            return;
        }
    // The recent-file index is the id's distance from FirstRecentFileItem: FirstRecentFileItem + 2
    // opens entry 2.
    if (id >= FirstRecentFileItem && id < FirstRecentFileItem + static_cast<int>(MaxRecentFiles)) {
        openRecentFile(w, id - FirstRecentFileItem);
        return;
    }
    if (id >= 2006 && id <= 2011) {
        // Ids 2006 to 2011 become languages 1 to 6.
        changeLanguage(w, id - 2005);
        return;
    }
    if (id >= 1090 && id <= 1103) {
        chooseCharset(s, w.menuItems, id);
        // The set steers the cell fonts: show it now, so that the table bitmap the scroll
        // steps reuse is never older than the choice.
        if (s.tableOpen)
            repaintTable(s.view, *s.grid, s.painter, w.messages);
        return;
    }
    // Ids not listed in the switch do nothing.
    switch (id) {
    case 1007:
        readFile(w, false);
        break;
    case 1027:
        readFile(w, true);
        break;
    case SaveItem:
        saveFile(w);
        break;
    case 1006:
        recordFile(w);
        break;
    case 1104:
        cutExport(w, CutExportKind::Jpeg);
        break;
    case 1023:
        cutExport(w, CutExportKind::Bitmap);
        break;
    case ExportPngItem:
        runPictureExport(PictureExport::Png, w.state, w.messages);
        break;
    case ExportPdfItem:
        runPictureExport(PictureExport::Pdf, w.state, w.messages);
        break;
    case ExportSvgItem:
        runPictureExport(PictureExport::Svg, w.state, w.messages);
        break;
    case PrintItem:
        printTable(w.state, w.messages);
        break;
    case 1005:
        author(w);
        break;
    case HelpShortcutsItem:
        showShortcuts(w);
        break;
    case HelpAboutItem:
        w.messages.showMessage(fillIn(helpText(HelpText::About), ProgramVersion, qVersion()),
                               helpText(HelpText::AboutItem), MessageButtons::Ok);
        break;
    case 1002:
        exitProgram(w);
        break;
    case 3308:
        changeFavouriteBackground(w);
        break;
    case 1111:
        changeRulerKind(w);
        break;
    case ZoomInItem:
        zoomIn(w);
        break;
    case ZoomOutItem:
        zoomOut(w);
        break;
    case ActualSizeItem:
        zoomToActualSize(w);
        break;
    case ImportChartItem:
        // Import replaces the table, so unsaved changes are settled first; update also needs an
        // open table.
        if (settleBeforeReplacing(w))
            importChartFromList(w);
        break;
    case ExportChartListItem:
        exportChartAsList(w);
        break;
    case UpdateChartItem:
        if (w.state.tableOpen && settleBeforeReplacing(w))
            updateChartFromList(w);
        break;
    default:
        break;
    }
}

} // namespace

void runCommand(MainWindow& w, int id)
{
    dispatchCommand(w, id);
    // The title, Undo, Redo and the recovery copy follow whatever the command did.
    if (w.ended)
        return;
    refreshDocumentState(w);
    refreshWindowBars(w);
    settleKeyboardCursor(w);
    // A command may have shown a chooser or a message; the keys go back to the canvas (Ctrl+Z
    // straight after an update), also where no window manager hands the focus back.
    if (w.isVisible()) {
        // The focus is taken back only while the window is visible.
        w.activateWindow();
        w.canvas->setFocus();
    }
}
