/*
 * Carries out Save, Record file and the opening of work files, and keeps the window in step after
 * each. Every successful read or write ends in tableFileChanged: it sets the open file, puts it
 * first among the recent files, rebuilds the menus and calls refreshDocumentState for the title,
 * the Undo and Redo items and the recovery note. The overwrite questions come before any write,
 * and a refusal returns false with the file untouched.
 */
#include "app/document_commands.h"

#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/recovery_keeper.h"
#include "app/work_file_commands.h"
#include "app/work_file_dialog.h"
#include "app/work_file_target.h"
#include "document/undo_store.h"
#include "i18n/file_target_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

namespace {

std::string text(CatalogTable table, int row = 1)
{
    return std::string(catalogText(table, row));
}

bool askOverwrite(MessageService& messages)
{
    return messages.showMessage(
               text(CatalogTable::OverwriteMsgs, 1) + "\r\n" + text(CatalogTable::OverwriteMsgs, 2),
               text(CatalogTable::ProgrammerTitle), MessageButtons::YesNo) == MessageAnswer::Yes;
}

// A file that is not a table (a picture or a list given a careless name) would be lost
// under the table: the user confirms it with a warning of its own.
bool mayWriteOver(MessageService& messages, const std::string& path)
{
    // A path the table may replace passes without a question; anything else needs an explicit Yes,
    // and any other answer keeps the file.
    if (mayReplaceWithWorkFile(path))
        return true;
    return messages.showMessage(fileTargetText(FileTargetText::ReplaceNotWorkFile, path),
                                text(CatalogTable::ProgrammerTitle),
                                MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool writeTable(MainWindow& w, const std::string& path)
{
    EditorState& s = w.state;
    // On a failed save, modified and the open file stay as they were, so leaving later still asks
    // to save.
    if (!saveWorkFile(path, *s.grid, w.messages))
        return false;
    // Cleared before tableFileChanged so that the title it refreshes shows no unsaved mark.
    s.modified = false;
    tableFileChanged(w, path);
    return true;
}

} // namespace

std::string windowTitle(const std::string& openFile, bool modified, const std::string& caption)
{
    if (openFile.empty())
        return caption;
    // The name part of the path, then " * - " while changes are unsaved or " - " otherwise, then
    // the caption.
    return namePart(openFile) + (modified ? " * - " : " - ") + caption;
}

void refreshDocumentState(MainWindow& w)
{
    EditorState& s = w.state;
    w.setWindowTitle(QString::fromStdString(
        windowTitle(s.openFile, s.modified, text(CatalogTable::ChartMenu, 1))));
    if (s.tableOpen) {
        setItemState(w.menuItems, 1051, canUndo(s.undo, *s.grid) ? ItemEnabled : ItemGreyed);
        setItemState(w.menuItems, SaveItem, ItemEnabled);
    }
    setItemState(w.menuItems, RedoItem, s.tableOpen && canRedo(s.undo) ? ItemEnabled : ItemGreyed);
    // The recovery keeper may be absent, so it is only noted when there is one.
    if (w.recovery)
        noteTableState(*w.recovery);
}

void tableFileChanged(MainWindow& w, const std::string& path)
{
    EditorState& s = w.state;
    s.openFile = path;
    rememberRecentFile(s.settings, path);
    rebuildMenus(w);
    refreshDocumentState(w);
}

bool saveFile(MainWindow& w)
{
    EditorState& s = w.state;
    if (!s.tableOpen)
        return false;
    if (s.openFile.empty())
        return recordFile(w);
    if (!mayWriteOver(w.messages, s.openFile))
        return false;
    return writeTable(w, s.openFile);
}

bool recordFile(MainWindow& w)
{
    EditorState& s = w.state;
    if (!s.tableOpen)
        return false;
    // Seeds the chooser's buffer with the open file so that its name is proposed; an empty buffer
    // afterwards means the dialog was cancelled, and nothing is written.
    s.currentWorkFile = s.openFile;
    workFileDialog(s, w.messages, true);
    if (s.currentWorkFile.empty())
        return false;
    // At most one question: a file that is not a table gets its own warning, an existing table the
    // ordinary overwrite question, a new path none.
    if (!mayReplaceWithWorkFile(s.currentWorkFile)) {
        if (!mayWriteOver(w.messages, s.currentWorkFile))
            return false;
    } else if (workFileExists(s.currentWorkFile) && !askOverwrite(w.messages)) {
        return false;
    }
    return writeTable(w, s.currentWorkFile);
}

bool openWorkFile(MainWindow& w, const std::string& path)
{
    EditorState& s = w.state;
    if (!workFileExists(path)) {
        w.messages.showMessage(text(CatalogTable::WorkFileMsgs, 1) + "\r\n" + path + "\r\n" +
                                   text(CatalogTable::WorkFileMsgs, 2),
                               text(CatalogTable::ProgrammerTitle), MessageButtons::Ok);
        return false;
    }
    // Asked only once the file is known to exist, so a missing file never prompts to save the
    // current table.
    if (!settleBeforeReplacing(w))
        return false;
    s.currentWorkFile = path;
    if (loadWorkFile(path, *s.grid, s.undo, w.messages) == 0)
        return false;
    showNewDocument(w);
    // Cleared before tableFileChanged so the refreshed title carries no unsaved mark.
    s.modified = false;
    discardRecoveryCopy(w);
    tableFileChanged(w, path);
    return true;
}

void openRecentFile(MainWindow& w, int index)
{
    EditorState& s = w.state;
    if (index < 0 || static_cast<std::size_t>(index) >= s.settings.recentFiles.size())
        return;
    const std::string path = s.settings.recentFiles[static_cast<std::size_t>(index)];
    if (!workFileExists(path)) {
        // For a missing path openWorkFile only shows the not-found message and returns false; the
        // entry is then erased, using the index checked above, and the menus are rebuilt.
        openWorkFile(w, path); // names it
        auto& files = s.settings.recentFiles;
        files.erase(files.begin() + index);
        rebuildMenus(w);
        return;
    }
    openWorkFile(w, path);
}
