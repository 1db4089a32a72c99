/*
 * Drives the recovery copy of a table with unsaved changes. noteTableState arms the single-shot
 * timer or removes the copy. The timer's writeRecoveryCopyInBackground captures a snapshot on the
 * window's thread and hands it to the writer thread. Each path that stops, removes or rewrites the
 * copy first stops the timer and joins that thread. offerRecovery runs at start-up over copies
 * left by other editors and adopts at most one restored copy into this editor's slot.
 */
#include "app/recovery_keeper.h"

#include "app/command_table.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/unshown_messages.h"
#include "app/work_file_commands.h"
#include "app/work_file_dialog.h"
#include "document/work_file.h"
#include "i18n/editor_texts.h"
#include "i18n/message_catalog.h"
#include "platform/atomic_file.h"
#include "platform/message_service.h"

#include <QDateTime>
#include <QLocale>

#include <unistd.h>

namespace {

void finishWriter(RecoveryKeeper& keeper)
{
    if (keeper.writer.joinable())
        keeper.writer.join();
}

// The date of a copy is written as people of the interface's language write dates.
QString languageLocaleName(LanguageId language)
{
    const char* names[6] = {"es_ES", "pt_PT", "fr_FR", "de_DE", "en_GB", "it_IT"};
    return language >= Spanish && language <= Italian ? names[language - 1] : "es_ES";
}

std::string quoted(const std::string& name)
{
    return "\xE2\x80\x9C" + name + "\xE2\x80\x9D";
}

} // namespace

RecoveryKeeper::RecoveryKeeper(MainWindow& w) : window(w)
{
    timer.setSingleShot(true);
    // The timer is single-shot, so each copy needs a fresh start, either from noteTableState or
    // from the busy-writer retry below.
    QObject::connect(&timer, &QTimer::timeout, [this] { writeRecoveryCopyInBackground(*this); });
}

RecoveryKeeper::~RecoveryKeeper()
{
    timer.stop();
    finishWriter(*this);
    // The copy stays for the next start unless endRecovery removed it; the lock goes with
    // the descriptor.
    if (slot.lockFd >= 0)
        ::close(slot.lockFd);
}

bool startRecovery(MainWindow& w, const std::string& folder)
{
    auto keeper = std::make_unique<RecoveryKeeper>(w);
    // If the slot cannot be opened, the new keeper is dropped and any keeper already on the window
    // stays.
    if (!openRecoverySlot(keeper->slot, folder))
        return false;
    w.recovery = std::move(keeper);
    return true;
}

void writeRecoveryCopyInBackground(RecoveryKeeper& keeper)
{
    EditorState& s = keeper.window.state;
    if (!s.modified || !s.tableOpen)
        return;
    // While the previous write runs, the copy is retried after the short delay instead of waiting,
    // which keeps the window's thread free.
    if (keeper.writing) {
        keeper.timer.start(RecoveryFirstDelayMs);
        return;
    }
    // The previous thread must be joined before a new std::thread is assigned to writer, because
    // assigning over a joinable thread terminates the program.
    finishWriter(keeper);
    auto snapshot = std::make_shared<RecoverySnapshot>(captureForRecovery(keeper.window));
    keeper.writing = true;
    keeper.copyKept = true;
    // The slot is copied and the snapshot is shared, so the worker reads nothing the window's
    // thread may change. On keeper it touches only writing, which is atomic.
    const RecoverySlot slot = keeper.slot;
    keeper.writer = std::thread([&keeper, slot, snapshot] {
        writeRecoveryFiles(slot, *snapshot);
        keeper.writing = false;
    });
}

RecoverySnapshot captureForRecovery(MainWindow& w)
{
    EditorState& s = w.state;
    const TableGrid& grid = *s.grid;
    RecoverySnapshot snapshot;
    snapshot.cells = captureCells(s.undo, grid);
    snapshot.rows = grid.rows;
    snapshot.columns = grid.columns;
    snapshot.cellWidth = grid.cellWidth;
    snapshot.cellHeight = grid.cellHeight;
    snapshot.separation = grid.separation;
    snapshot.lineThickness = grid.lineThickness;
    snapshot.lineColour = grid.lineColour;
    snapshot.paperColour = grid.paperColour;
    snapshot.workFile = s.openFile;
    return snapshot;
}

bool writeRecoveryFiles(const RecoverySlot& slot, const RecoverySnapshot& snapshot)
{
    const auto grid = std::make_unique<TableGrid>();
    grid->rows = snapshot.rows;
    grid->columns = snapshot.columns;
    grid->cellWidth = snapshot.cellWidth;
    grid->cellHeight = snapshot.cellHeight;
    grid->separation = snapshot.separation;
    grid->lineThickness = snapshot.lineThickness;
    grid->lineColour = snapshot.lineColour;
    grid->paperColour = snapshot.paperColour;
    std::size_t k = 0;
    // Cells are taken in row-major order from the flat capture and stored with a row stride of
    // GridSize, not of columns. With 3 columns, snapshot cell 4 is row 1, column 1, at index
    // GridSize + 1. A short capture leaves the remaining cells as the new grid has them.
    for (int i = 0; i < grid->rows; ++i)
        for (int j = 0; j < grid->columns && k < snapshot.cells.size(); ++j, ++k)
            grid->cells[static_cast<std::size_t>(i) * GridSize + static_cast<std::size_t>(j)] =
                *snapshot.cells[k];
    const std::string info = recoveryInfoText(snapshot.workFile);
    const std::span<const std::uint8_t> infoBytes(
        reinterpret_cast<const std::uint8_t*>(info.data()), info.size());
    // The note first: a copy is never on disk with the note of an earlier table.
    if (!writeFileAtomically(recoveryInfoPath(slot), infoBytes).ok())
        return false;
    return writeFileAtomically(recoveryTablePath(slot),
                               [&grid](const FileByteSink& sink) { writeWorkFile(*grid, sink); })
        .ok();
}

void noteTableState(RecoveryKeeper& keeper)
{
    EditorState& s = keeper.window.state;
    // A table with no unsaved changes, or no table at all, has its copy removed at once, after any
    // running write has ended.
    if (!s.modified || !s.tableOpen) {
        if (keeper.copyKept) {
            keeper.timer.stop();
            finishWriter(keeper);
            removeRecoveryFiles(keeper.slot);
            keeper.copyKept = false;
        }
        return;
    }
    // A running timer is left alone, so further edits do not postpone the copy. The first copy
    // comes 1000 ms after a change; later ones come at most every 30000 ms.
    if (!keeper.timer.isActive())
        keeper.timer.start(keeper.copyKept ? RecoveryIntervalMs : RecoveryFirstDelayMs);
}

bool writeRecoveryCopyNow(RecoveryKeeper& keeper)
{
    EditorState& s = keeper.window.state;
    // Stopping the timer and joining first keeps a background write from running at the same time
    // as this one on the same files.
    keeper.timer.stop();
    finishWriter(keeper);
    if (!s.modified || !s.tableOpen)
        return false;
    keeper.copyKept = true;
    return writeRecoveryFiles(keeper.slot, captureForRecovery(keeper.window));
}

void discardRecoveryCopy(MainWindow& w)
{
    if (!w.recovery)
        return;
    RecoveryKeeper& keeper = *w.recovery;
    keeper.timer.stop();
    finishWriter(keeper);
    removeRecoveryFiles(keeper.slot);
    keeper.copyKept = false;
}

void endRecovery(MainWindow& w)
{
    if (!w.recovery)
        return;
    RecoveryKeeper& keeper = *w.recovery;
    keeper.timer.stop();
    finishWriter(keeper);
    // Unlike discardRecoveryCopy, this closes the slot rather than only removing its files.
    closeRecoverySlot(keeper.slot);
    keeper.copyKept = false;
}

bool offerRecovery(MainWindow& w)
{
    EditorState& s = w.state;
    const std::string caption(catalogText(CatalogTable::ProgrammerTitle));
    // With a keeper, its own copy is left out of the scan.
    const std::string folder = w.recovery ? w.recovery->slot.folder : recoveryFolder();
    const std::string ownName = w.recovery ? w.recovery->slot.name : std::string();
    std::vector<OrphanedCopy> copies = orphanedRecoveryCopies(folder, ownName);
    bool restored = false;
    for (OrphanedCopy& copy : copies) {
        if (restored) {
            releaseOrphanedCopy(copy);
            continue;
        }
        const std::string table = copy.workFile.empty() ? editorText(EditorText::UntitledTable)
                                                        : quoted(namePart(copy.workFile));
        const QDateTime written = QDateTime::fromSecsSinceEpoch(copy.writtenAt);
        const std::string when = QLocale(languageLocaleName(currentLanguage()))
                                     .toString(written, QLocale::ShortFormat)
                                     .toStdString();
        const MessageAnswer answer =
            w.messages.showMessage(fillIn(editorText(EditorText::RecoveryOffer), table, when),
                                   caption, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            closeRecoverySlot(copy.slot);
            continue;
        }
        // The load's own messages are not shown: a copy that does not load is told in one
        // message of ours.
        UnshownMessages quiet(MessageAnswer::Cancel);
        // A result of 0 counts as unreadable: the copy's slot is closed and the next copy is
        // offered.
        if (loadWorkFile(recoveryTablePath(copy.slot), *s.grid, s.undo, quiet) == 0) {
            w.messages.showMessage(
                fillIn(editorText(EditorText::RecoveryUnreadable), recoveryTablePath(copy.slot)),
                caption, MessageButtons::Ok);
            closeRecoverySlot(copy.slot);
            continue;
        }
        showNewDocument(w);
        s.openFile = copy.workFile;
        s.modified = true;
        // copyKept marks the adopted copy as this process's own, so noteTableState or
        // discardRecoveryCopy removes it later.
        if (w.recovery) {
            adoptOrphanedCopy(copy, w.recovery->slot);
            w.recovery->copyKept = true;
        } else {
            closeRecoverySlot(copy.slot);
        }
        refreshDocumentState(w);
        restored = true;
    }
    return restored;
}
