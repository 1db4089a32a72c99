#pragma once

struct EditingState;
struct TableGrid;
struct UndoStore;

// Why a cell command did nothing to the cells; each names the message the user is shown.
enum class EditRefusal {
    None,
    NoHorizontalMerge, // MergeMsgs rows 1 and 2
    NoVerticalMerge,   // NoVerticalMergeMsg, MergeMsgs row 2
    NoCellToCancel,    // OverrideCellPrompt, ClearCellPrompts row 2
    NoCellToCopy,      // CopyCellPrompt, ClearCellPrompts row 2
    NoCellToPaste,     // PasteCellPrompt, ClearCellPrompts row 2
    NoCellToClear,     // ClearCellPrompts rows 1 and 2
};

struct EditOutcome {
    EditRefusal refusal = EditRefusal::None;
    // Something a saved file would hold differently, beyond the marks and selections.
    bool cellsChanged = false;
};

// Every command below but Select all and Undo ends the marking sequence and clears every
// mark, whether it acted or refused.

// Merges the marked run into its first cell, which takes the far edge of the last one and
// the default content (its line thickness kept). The snapshot comes first even when the
// merge is refused, so that Undo brings back the marks as they were.
EditOutcome mergeAcross(EditingState& editing, TableGrid& grid, UndoStore& undo);
EditOutcome mergeDown(EditingState& editing, TableGrid& grid, UndoStore& undo);

// Hides the one marked cell from the painting.
EditOutcome cancelCell(EditingState& editing, TableGrid& grid, UndoStore& undo);

// Remembers the one marked cell as the source of Paste; the cells are not changed.
EditOutcome copyCell(EditingState& editing, TableGrid& grid);

// Copies the chosen fields of the source cell, as it is now, into every marked cell.
EditOutcome pasteCell(EditingState& editing, TableGrid& grid, UndoStore& undo);

// Gives every marked cell the default content, line thickness included.
EditOutcome clearCell(EditingState& editing, TableGrid& grid, UndoStore& undo);

// A toggle. Turned on with no sequence under way, it marks every unmerged, uncancelled
// table cell and leaves a sequence of two clicks with no direction: Paste and Clear then
// act on all of them, while Copy, Cancel and the merges refuse. Turned off, it clears the
// marks.
EditOutcome selectAll(EditingState& editing, TableGrid& grid);

// Restores the latest snapshot. The marks come back as the snapshot held them, but the
// sequence ends: it described cells that may no longer be what it says.
EditOutcome undoEdit(EditingState& editing, TableGrid& grid, UndoStore& undo);
// Re-applies what the latest Undo took back.
EditOutcome redoEdit(EditingState& editing, TableGrid& grid, UndoStore& undo);
