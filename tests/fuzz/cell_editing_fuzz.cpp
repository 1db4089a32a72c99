/*
 * Replays the bytes of an input as a run of editing commands on one table kept from input to
 * input, and aborts with the step number as soon as the soundness check reports a fault. Each
 * input first builds the table from a template chosen by its first byte, then clears the marks,
 * copy availability and select-all before running at most 4000 steps. After the last step it
 * checks that nothing outside the table was touched.
 */
#include "document/cell_edits.h"
#include "document/cell_marking.h"
#include "document/chart_commands.h"
#include "document/copy_config.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "tests/support/table_soundness.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The grid and the editing state are held through unique_ptr; the entry point keeps a single
// static instance of this for every input.
struct EditorDocument {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    std::unique_ptr<EditingState> editing = std::make_unique<EditingState>();
};

// An empty fault means the check passed; any other text is printed with the step and ends the
// process, which the fuzzer takes as a crash.
void require(const std::string& fault, std::size_t step)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "step %zu: %s\n", step, fault.c_str());
    std::abort();
}

} // namespace

// The first byte picks the template; then each step is one byte of operation, followed by
// a row and a column byte for the clicks. Places run from -4 to 251, so clicks land inside
// the table, past it inside the grid, and outside the grid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Static, so the undo history and the grid carry over from earlier inputs; only the template,
    // the marks and the two flags below are reset each time.
    static EditorDocument document;
    TableGrid& grid = *document.grid;
    EditingState& editing = *document.editing;
    createTable(grid, document.undo, TableTemplates[data[0] % TableTemplates.size()]);
    resetMarks(editing, grid);
    editing.copyAvailable = false;
    editing.selectAllOn = false;

    std::size_t at = 1;
    for (std::size_t step = 0; at < size && step < 4000; ++step) {
        // Only the low four bits pick the command: a byte of 37 gives 37 % 16 = 5, a merge across.
        const int operation = data[at++] % 16;
        if (operation <= 4) {
            // A click cut short by the end of the input ends the run instead of reading past it.
            if (at + 2 > size)
                break;
            // Shifting by 4 maps byte 0 to row -4 and byte 255 to row 251.
            const int row = data[at] - 4;
            const int column = data[at + 1] - 4;
            at += 2;
            toggleSelection(grid, row, column);
            // Operation 4 toggles the selection without marking the cell; operations 0 to 3 do
            // both.
            if (operation != 4)
                markCell(editing, grid, row, column);
        } else if (operation == 5) {
            mergeAcross(editing, grid, document.undo);
        } else if (operation == 6) {
            mergeDown(editing, grid, document.undo);
        } else if (operation == 7) {
            cancelCell(editing, grid, document.undo);
        } else if (operation == 8) {
            copyCell(editing, grid);
        } else if (operation == 9) {
            pasteCell(editing, grid, document.undo);
        } else if (operation == 10) {
            clearCell(editing, grid, document.undo);
        } else if (operation == 11) {
            selectAll(editing, grid);
        } else if (operation == 12) {
            undoEdit(editing, grid, document.undo);
        } else if (operation == 13) {
            createTableCells(grid, document.undo);
        } else if (operation == 14) {
            createLine(grid, document.undo);
        } else if (at < size) {
            const int item = data[at++] % 17;
            applyCopyConfigCommand(editing.copyConfig, item == 16 ? 1110 : 1070 + item);
        }
        require(tableSoundnessFault(grid, editing), step);
    }
    // Passes the input size where a step number would go, so a fault found here is reported with
    // the input's length.
    require(untouchedOutsideFault(grid), size);
    return 0;
}
