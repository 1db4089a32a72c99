#pragma once

#include "document/table_grid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

constexpr int UndoLevels = 51;   // levels 0..50
constexpr int UndoCapacity = 50; // snapshots held; the oldest goes when a newer one comes

// Snapshots of the cells in use, each taken just before an action changes them, and the
// states that Undo stepped back from, for Redo. A level shares the record of the level
// written before it wherever the cell has not changed, so fifty levels after small edits
// cost little more than one copy of the table.
struct UndoStore {
    using Level = std::vector<std::shared_ptr<const CellRecord>>; // rows x columns, row-major
    std::array<Level, UndoLevels> levels;
    // The number of snapshots held, levels 0..position - 1; Undo restores the one below it.
    std::int16_t position = 0;
    std::int32_t busy = 1; // 1: an undo may start; 2: one is running
    int lastWritten = -1;  // the level the latest snapshot wrote, -1 when none
    // What Undo stepped back from, the latest last; emptied by every new snapshot.
    std::vector<Level> redoLevels;
    // The cells as they were when the grid last matched a captured state; a capture copies
    // it and looks only at the cells the grid has handed out for writing since.
    Level base;

    // Called by every snapshot, so that the menu bar can enable Undo.
    std::function<void()> onSnapshot;
};

// Empties the store, as creating or loading a table does; the hook stays attached.
void resetUndoStore(UndoStore& store);

// Takes the cells as they are before an action changes them. A command takes its snapshot
// before it takes the cells it writes (a cell held from before the snapshot is still seen
// if it is written before the next one).
void takeSnapshot(UndoStore& store, TableGrid& grid);
// Steps back to the latest snapshot not yet undone; nothing when there is none.
void undoLast(UndoStore& store, TableGrid& grid);
// Re-applies the latest undone state; nothing when there is none.
void redoLast(UndoStore& store, TableGrid& grid);
bool canUndo(const UndoStore& store, const TableGrid& grid);
bool canRedo(const UndoStore& store);

// The cells in use as they are now, sharing every unchanged record with the store, which may
// note the state as its base. Cheap enough for every edit; the records are immutable, so the
// result can be handed to another thread.
UndoStore::Level captureCells(UndoStore& store, const TableGrid& grid);
