#pragma once

#include "document/undo_store.h"
#include "platform/recovery_files.h"

#include <QTimer>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class MainWindow;

// Keeps a recovery copy of a table with unsaved changes. A change arms a timer; when it
// fires, the cells are captured on the window's thread (sharing every unchanged record with
// the undo store, so it costs a fraction of a millisecond) and written by a worker thread
// through the atomic writer, so the window never waits for the disk.
struct RecoveryKeeper {
    explicit RecoveryKeeper(MainWindow& window);
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    MainWindow& window;
    RecoverySlot slot;
    QTimer timer;
    std::thread writer;
    std::atomic<bool> writing{false};
    // Whether a copy of this process is on disk (or being written).
    bool copyKept = false;
};

// How soon after a change its copy is written. The first change after a quiet spell is
// written quickly; while the user keeps editing, one copy every RecoveryInterval at most.
constexpr int RecoveryFirstDelayMs = 1000;
constexpr int RecoveryIntervalMs = 30000;

// Starts keeping copies for the window (the editor does; tests may). False when the
// recovery folder cannot be used.
bool startRecovery(MainWindow& window, const std::string& folder);

// Arms the timer while the table has unsaved changes; removes the copy when it has none.
void noteTableState(RecoveryKeeper& keeper);
// Captures the table on the calling thread and writes its copy on a worker thread (what the
// timer does); the calling thread is held only for the capture.
void writeRecoveryCopyInBackground(RecoveryKeeper& keeper);
// Writes the copy now, on the calling thread (on a termination signal); true when written.
bool writeRecoveryCopyNow(RecoveryKeeper& keeper);
// The user threw the changes away, or saved them: the copy goes.
void discardRecoveryCopy(MainWindow& window);
// A clean end: the copy, its note and the lock go.
void endRecovery(MainWindow& window);

// The data a copy is made from, captured on the window's thread.
struct RecoverySnapshot {
    UndoStore::Level cells;
    std::int16_t rows = 0, columns = 0, cellWidth = 0, cellHeight = 0, separation = 0;
    std::int32_t lineThickness = 0;
    Colour lineColour = 0, paperColour = 0;
    std::string workFile;
};
RecoverySnapshot captureForRecovery(MainWindow& window);
// Writes a captured table and its note; safe on any thread.
bool writeRecoveryFiles(const RecoverySlot& slot, const RecoverySnapshot& snapshot);

// At start-up: offers each copy left by an editor that is no longer running, the newest
// first, until one is restored. True when a table was restored (it shows as changed, with
// the file it belonged to).
bool offerRecovery(MainWindow& window);
