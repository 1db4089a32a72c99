#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The files of the recovery copies: for each running editor a lock file it holds locked for
// as long as it runs, and, while its table has unsaved changes, a copy of the table
// ("NAME.qvtb") and a note naming the work file the table belongs to ("NAME.info"). The
// kernel drops the lock when the process ends, however it ends, so a copy whose lock can be
// taken belongs to an editor that is no longer running.

// CUADRIVISTA_CONFIG_DIR when set (beside the settings), else $XDG_STATE_HOME/Cuadrivista/
// or ~/.local/state/Cuadrivista/; with its trailing slash.
std::string recoveryFolder();

// This process's place among the copies; the name holds the process id and its start time,
// so that a later process given the same id never takes over an older copy.
struct RecoverySlot {
    std::string folder;
    std::string name;
    int lockFd = -1;
};

// Creates the folder when missing and takes the slot's lock; false when neither can be done
// (the editor then keeps no copy).
bool openRecoverySlot(RecoverySlot& slot, const std::string& folder);
std::string recoveryTablePath(const RecoverySlot& slot);
std::string recoveryInfoPath(const RecoverySlot& slot);
// Removes the slot's copy and note, keeping the lock.
void removeRecoveryFiles(const RecoverySlot& slot);
// Removes the copy, the note and the lock file, and releases the lock: a clean end.
void closeRecoverySlot(RecoverySlot& slot);

// The note's text, and the work file it names (empty for a table that never had one, or a
// note that is not ours).
std::string recoveryInfoText(const std::string& workFile);
std::string workFileFromRecoveryInfo(const std::string& text);

// A copy left by an editor that is no longer running, locked by this process while held.
struct OrphanedCopy {
    RecoverySlot slot;
    std::string workFile;
    std::int64_t writtenAt = 0; // seconds since the epoch
};

// The copies of editors that are no longer running, the newest first, each locked so that a
// second editor starting at the same moment does not offer it too.
std::vector<OrphanedCopy> orphanedRecoveryCopies(const std::string& folder,
                                                 const std::string& ownName);
// Lets go of a copy without touching its files.
void releaseOrphanedCopy(OrphanedCopy& copy);
// Makes an orphaned copy this process's own (after it was restored): its files take the
// slot's names, and its lock file goes.
void adoptOrphanedCopy(OrphanedCopy& copy, const RecoverySlot& own);
