/*
 * Benchmarks one edit followed by a repaint on each named table, registered with Google Benchmark
 * during static initialisation. tables() builds the hostile tables once, with their pictures in a
 * temporary folder for this process, and adds three text tables. editAndRepaint copies the chosen
 * grid into a fresh EditorState, picks a cell with editedCell and paints once. In each timed
 * iteration it then either writes alternating text through keepTypedText or toggles the selection
 * of a free cell, and repaints. Reading one pixel afterwards keeps the repaint from being
 * optimised away.
 */
#include "app/editor_state.h"
#include "app/type_in_place.h"
#include "bench/hostile_tables.h"
#include "bench/largest_table.h"
#include "bench/silent_messages.h"
#include "document/chart_commands.h"
#include "document/table_template.h"
#include "platform/picture_codec.h"
#include "platform/raster.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

// What the user waits for after one edit: the cell's text changed through the operation the
// in-place editor and the text properties dialog use (a click selecting or unselecting a free
// cell where the table has no box to type into), then the editor's repaint of the canvas.

namespace {

// The folder's name carries the process id, so runs at the same time never share it. The
// destructor removes it through an error_code, so a failed delete does not throw while statics are
// being destroyed.
struct PictureFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("cuadrivista-bench-edit-" + std::to_string(::getpid()));
    PictureFolder() { std::filesystem::create_directories(path); }
    ~PictureFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Builds a table from the named template, then makes every cell a table cell with the given
// alignment and text. The UndoStore only serves createTable and is dropped on return.
TableGrid templateTable(const char* name, const std::u16string& text, std::int16_t alignment)
{
    TableGrid grid;
    UndoStore undo;
    createTable(grid, undo, *templateByName(name));
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            c.alignment = alignment;
            assignCellText(c, text);
        }
    return grid;
}

// Does what templateTable does, but starts from makeLargestTable and puts "a b" in each cell.
TableGrid largestTextTable()
{
    TableGrid grid;
    UndoStore undo;
    makeLargestTable(grid, undo);
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            assignCellText(c, u"a b");
        }
    return grid;
}

// The hostile tables and a few ordinary ones, made once per run.
const std::vector<HostileTable>& tables()
{
    // Both statics are built on the first call. The folder is constructed first, so it exists
    // before the pictures are written into it, and it is destroyed after the tables.
    static const PictureFolder folder;
    static const std::vector<HostileTable> made = [] {
        // The codecs are started before any picture is written or read.
        startPictureCodecs();
        std::vector<HostileTable> all = hostileTables(writeHostilePictures(folder.path));
        all.push_back({"h16_text", templateTable("h16", u"ab cd", AlignLeft)});
        all.push_back({"h64_paragraphs",
                       templateTable("h64",
                                     u"The board meets every month to review the budget and "
                                     u"the plans of each department before the annual report "
                                     u"is written",
                                     AlignJustified)});
        all.push_back({"max_text", largestTextTable()});
        return all;
    }();
    return made;
}

// The cell nearest the middle of the table that the edit can reach: a table cell to type
// into, else a free cell to click.
std::optional<std::pair<int, int>> editedCell(const TableGrid& grid, bool& typed)
{
    // Searches in two passes, table cells first and free cells second. Within a pass a square of
    // half-side d grows around the middle: in a 4 x 4 grid, d = 0 tests only (2, 2) and d = 1
    // tests rows and columns 1 to 3. Merged cells, cancelled cells and positions outside the grid
    // are skipped. Inner rings are tested again as d grows, which costs time but changes nothing.
    for (bool table : {true, false})
        for (int d = 0; d < std::max<int>(grid.rows, grid.columns); ++d)
            for (int r = grid.rows / 2 - d; r <= grid.rows / 2 + d; ++r)
                for (int c = grid.columns / 2 - d; c <= grid.columns / 2 + d; ++c) {
                    if (r < 0 || c < 0 || r >= grid.rows || c >= grid.columns)
                        continue;
                    const CellRecord& cell = grid.at(r, c);
                    if (cell.merge != 0 || cell.cancelled != 0 || (cell.inTable == 1) != table)
                        continue;
                    // typed tells the caller which kind of edit the chosen cell admits.
                    typed = table;
                    return std::pair{r, c};
                }
    // Reached only when no cell of either kind qualifies, because the last d covers the whole grid
    // from the middle.
    return std::nullopt;
}

void editAndRepaint(benchmark::State& state, std::string name)
{
    const HostileTable* table = nullptr;
    // If two tables share a name, the last match is the one used.
    for (const HostileTable& t : tables())
        if (t.name == name)
            table = &t;
    if (!table) {
        state.SkipWithError("no such table");
        return;
    }
    // The table's grid is assigned into the editor's own grid, so the edits change that copy and
    // not the table tables() keeps for later benchmarks.
    auto editor = std::make_unique<EditorState>();
    EditorState& s = *editor;
    *s.grid = table->grid;
    s.tableOpen = true;
    SilentMessages messages;
    bool typed = false;
    const auto cell = editedCell(*s.grid, typed);
    if (!cell) {
        state.SkipWithError("no cell to edit");
        return;
    }
    // The other text has the same length, so that a full cell stays within its capacity.
    const std::u16string original(cellTextView(s.grid->at(cell->first, cell->second)));
    // changed differs from original only in its last unit. "ab cd" becomes "ab cx", a text ending
    // in x ends in y instead, and an empty text starts as "x" and so becomes "y".
    std::u16string changed = original.empty() ? u"x" : original;
    changed.back() = changed.back() == u'x' ? u'y' : u'x';
    // One paint before the loop, so every timed repaint follows an earlier paint as it does in the
    // editor.
    repaintTable(s.view, *s.grid, s.painter, messages);
    int step = 0;
    for (auto _ : state) {
        if (typed) {
            // Odd steps write changed and even steps write original. Each write therefore differs
            // from the cell's current text, which lets keepTypedText report Written.
            const std::u16string text = (++step % 2 == 0) ? original : changed;
            if (keepTypedText(s, cell->first, cell->second, text) != TypedTextResult::Written) {
                state.SkipWithError("the edit changed nothing");
                return;
            }
        } else {
            // A free cell has no box to type into, so its edit is a selection toggle, and the next
            // iteration flips it again.
            toggleSelection(*s.grid, cell->first, cell->second);
        }
        repaintTable(s.view, *s.grid, s.painter, messages);
        benchmark::DoNotOptimize(pixelAt(s.view.screenBuffer, 10, 10));
    }
}

void registerEditBenchmarks()
{
    // Adds one edit/NAME benchmark per listed name, timed in milliseconds. A name that tables()
    // does not make is skipped at run time by editAndRepaint.
    for (const char* name :
         {"small_picture_4x4", "small_picture_101x101", "huge_picture_4x4", "huge_picture_one",
          "garbage_20x20", "icon_4x4", "thick_lines", "thick_diagonal_lines", "vertical_32767",
          "font_sizes", "font_sizes_wide", "h16_text", "h64_paragraphs", "max_text"})
        benchmark::RegisterBenchmark((std::string("edit/") + name).c_str(), editAndRepaint,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond);
}

// The initialiser runs during static initialisation, so registration needs no explicit call.
const bool registered = (registerEditBenchmarks(), true);

} // namespace
