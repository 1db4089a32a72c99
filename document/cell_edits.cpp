/*
 * Carries out the cell commands on the marked cells: each reads the marking sequence kept in
 * EditingState, changes the grid's records, and reports an EditOutcome naming a refusal or a
 * change. Commands that change cells take an undo snapshot first, and merge takes one even when it
 * refuses. Most of them end with resetMarks, so neither the marks nor the sequence outlive the
 * command. Undo and redo only end the sequence and keep the restored marks.
 */
#include "document/cell_edits.h"

#include "document/cell_marking.h"
#include "document/copy_config.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

namespace {

// A cell a command may act on must be inside the table in use, carry any non-zero mark, be a table
// cell, and be neither merged into another nor cancelled. The insideTable check comes first, so
// grid.at is only reached for places inside the table.
bool markedTableCell(const TableGrid& grid, int row, int column)
{
    if (!insideTable(grid, row, column))
        return false;
    const CellRecord& cell = grid.at(row, column);
    return cell.marked != 0 && cell.inTable == 1 && cell.merge == NotMerged && cell.cancelled == 0;
}

// The sequence is only trusted while its cells are still marked table cells: a table
// replaced under a sequence must not have its free or unused cells merged.
bool runStillMarked(const TableGrid& grid, const MarkSequence& m, bool across)
{
    // Walks the count cells from the first one, along its row when across and down its column
    // otherwise. For example, first (2,3) with count 3 across checks (2,3), (2,4) and (2,5).
    for (int k = 0; k < m.count; ++k) {
        const int row = across ? m.firstRow : m.firstRow + k;
        const int column = across ? m.firstColumn + k : m.firstColumn;
        if (!markedTableCell(grid, row, column))
            return false;
    }
    return true;
}

EditOutcome merge(EditingState& editing, TableGrid& grid, UndoStore& undo, bool across)
{
    takeSnapshot(undo, grid);
    const MarkSequence m = editing.marks;
    EditOutcome outcome;
    // Only the direction the sequence settled on counts. A run along a row refuses Merge down, and
    // the Select all sequence, with count 2 but no direction, refuses both merges.
    const bool directionSet = across ? m.across != 0 : m.down != 0;
    if (directionSet && m.count > 1 && runStillMarked(grid, m, across)) {
        CellRecord& master = grid.at(m.firstRow, m.firstColumn);
        // Every cell but the first is flagged into its neighbour; the master, at k 0, stays
        // NotMerged.
        for (int k = 1; k < m.count; ++k) {
            CellRecord& cell = across ? grid.at(m.firstRow, m.firstColumn + k)
                                      : grid.at(m.firstRow + k, m.firstColumn);
            cell.merge = across ? MergedLeft : MergedUp;
        }
        const CellRecord& last = across ? grid.at(m.firstRow, m.firstColumn + m.count - 1)
                                        : grid.at(m.firstRow + m.count - 1, m.firstColumn);
        // The master takes the last cell's edge in the merge direction, so it covers the whole
        // run. Three cells across from column 4 take column 6's right edge.
        if (across)
            master.right = last.right;
        else
            master.bottom = last.bottom;
        resetCellContent(master, grid, false);
        outcome.cellsChanged = true;
    } else {
        outcome.refusal = across ? EditRefusal::NoHorizontalMerge : EditRefusal::NoVerticalMerge;
    }
    resetMarks(editing, grid);
    return outcome;
}

// The first cell of a sequence of exactly one click, if it is still a marked table cell.
CellRecord* singleMarkedCell(EditingState& editing, TableGrid& grid)
{
    const MarkSequence& m = editing.marks;
    if (m.count != 1 || !markedTableCell(grid, m.firstRow, m.firstColumn))
        return nullptr;
    return &grid.at(m.firstRow, m.firstColumn);
}

} // namespace

EditOutcome mergeAcross(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    return merge(editing, grid, undo, true);
}

EditOutcome mergeDown(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    return merge(editing, grid, undo, false);
}

EditOutcome cancelCell(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    EditOutcome outcome;
    // Checked before the snapshot, so a refused Cancel leaves no undo step.
    if (singleMarkedCell(editing, grid)) {
        takeSnapshot(undo, grid);
        singleMarkedCell(editing, grid)->cancelled = 1;
        outcome.cellsChanged = true;
    } else {
        outcome.refusal = EditRefusal::NoCellToCancel;
    }
    resetMarks(editing, grid);
    return outcome;
}

EditOutcome copyCell(EditingState& editing, TableGrid& grid)
{
    EditOutcome outcome;
    if (singleMarkedCell(editing, grid)) {
        // Only the place is kept, not the record: Paste reads the source cell as it is at paste
        // time.
        editing.sourceRow = editing.marks.firstRow;
        editing.sourceColumn = editing.marks.firstColumn;
        editing.copyAvailable = true;
    } else {
        outcome.refusal = EditRefusal::NoCellToCopy;
    }
    resetMarks(editing, grid);
    return outcome;
}

EditOutcome pasteCell(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    EditOutcome outcome;
    // A source left outside the table by a smaller New or load is an unused record: pasting
    // its zeros would blank the cells.
    const bool haveSource =
        editing.copyAvailable && insideTable(grid, editing.sourceRow, editing.sourceColumn);
    // One mark is enough here, and so is the Select all sequence: the marked flags, not the run,
    // choose the targets.
    if (editing.marks.count >= 1 && haveSource) {
        takeSnapshot(undo, grid);
        // Turned off so that the toggle agrees with the marks that resetMarks clears below.
        editing.selectAllOn = false;
        // Read once, so that a marked source is pasted onto itself without change.
        const CellRecord source = grid.at(editing.sourceRow, editing.sourceColumn);
        // Scans the whole table rather than the run, so every Select all mark is reached even
        // though those marks form no line.
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                CellRecord& cell = grid.at(r, c);
                if (cell.marked != 0) {
                    // editing.copyConfig decides which fields are copied.
                    pasteFields(cell, source, editing.copyConfig);
                    outcome.cellsChanged = true;
                }
            }
        }
    } else {
        outcome.refusal = EditRefusal::NoCellToPaste;
    }
    resetMarks(editing, grid);
    return outcome;
}

EditOutcome clearCell(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    EditOutcome outcome;
    if (editing.marks.count >= 1) {
        takeSnapshot(undo, grid);
        editing.selectAllOn = false;
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                CellRecord& cell = grid.at(r, c);
                if (cell.marked != 0) {
                    // Passing true, unlike the merges' false, also gives the line thickness its
                    // default back.
                    resetCellContent(cell, grid, true);
                    outcome.cellsChanged = true;
                }
            }
        }
    } else {
        outcome.refusal = EditRefusal::NoCellToClear;
    }
    resetMarks(editing, grid);
    return outcome;
}

EditOutcome selectAll(EditingState& editing, TableGrid& grid)
{
    // Toggled first, so the branch below sees the new state.
    editing.selectAllOn = !editing.selectAllOn;
    if (!editing.selectAllOn) {
        resetMarks(editing, grid);
    } else if (editing.marks.count == 0) {
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                CellRecord& cell = grid.at(r, c);
                if (cell.merge == NotMerged && cell.cancelled == 0 && cell.inTable == 1)
                    cell.marked = 1;
            }
        }
        // The new sequence has count 2 and no direction. Copy and Cancel need a count of 1 and the
        // merges need a direction, so they refuse, while Paste and Clear accept any count of 1 or
        // more.
        editing.marks = {};
        editing.marks.count = 2;
    }
    return {};
}

EditOutcome undoEdit(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    // Asked before undoLast, so the outcome's second field tells whether this call had a snapshot
    // to restore.
    const bool possible = canUndo(undo, grid);
    undoLast(undo, grid);
    editing.marks = {};
    return {EditRefusal::None, possible};
}

EditOutcome redoEdit(EditingState& editing, TableGrid& grid, UndoStore& undo)
{
    // As with undo, this is asked before acting and is returned as the outcome's second field.
    const bool possible = canRedo(undo);
    redoLast(undo, grid);
    editing.marks = {};
    return {EditRefusal::None, possible};
}
