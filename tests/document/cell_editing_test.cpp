/*
 * Exercises the cell editing commands on a table. Cells are marked one click at a time into a
 * straight sequence, then a merge, cancel, copy, paste, clear or select-all command acts on the
 * marks and reports an EditOutcome. The fixture shares one TableGrid, one UndoStore and one
 * EditingState across every call in a test, so each step sees the marks, copy source and
 * select-all flag that the step before left. Tests check the cell records, the MarkSequence and
 * undo.position, which counts the snapshots the commands record. Marks must be made before the
 * command runs, and the commands tested here leave no cell marked afterwards, except Select all,
 * which marks cells itself.
 */
#include "document/cell_edits.h"
#include "document/cell_marking.h"
#include "document/chart_commands.h"
#include "document/copy_config.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Click = std::pair<int, int>;

// A Horizontal 16 pixels table whose first ten rows and columns are table cells, each
// with its own text and background, so that any field a command moves shows.
class CellEditing : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Later tests expect undo.position to be 0 after this, so each count of snapshots starts
        // from the commands under test.
        createTable(*grid, undo, *templateForCommand(3302));
        // Only rows and columns 0 to 9 become table cells, so (20,20) and the rest of the table
        // stay free cells that tests use as unmarkable or untouched references.
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                CellRecord& cell = grid->at(r, c);
                cell.inTable = 1;
                assignCellText(cell, label(r, c));
                // The background encodes the position, e.g. (1,1) gets 101 and (2,5) gets 205, so
                // a pasted background shows where it came from.
                cell.backColour = static_cast<Colour>(r * 100 + c);
            }
        }
    }
    static std::u16string label(int r, int c)
    {
        // Builds the ASCII text "r,c" and widens it char by char to UTF-16, e.g. (2,5) gives
        // u"2,5"; plain widening works because every char is a digit or a comma.
        const std::string s = std::to_string(r) + "," + std::to_string(c);
        return std::u16string(s.begin(), s.end());
    }
    // Feeds the clicks to markCell in order and returns one result per click, so a test can
    // compare a whole run with one vector.
    std::vector<MarkResult> click(const std::vector<Click>& clicks)
    {
        std::vector<MarkResult> results;
        for (const auto& [r, c] : clicks)
            results.push_back(markCell(editing, *grid, r, c));
        return results;
    }
    int markedCount() const
    {
        // Counts over grid->rows by grid->columns, the table in use, rather than the whole grid.
        int n = 0;
        for (int r = 0; r < grid->rows; ++r)
            for (int c = 0; c < grid->columns; ++c)
                n += grid->at(r, c).marked != 0 ? 1 : 0;
        return n;
    }
    bool sequenceEmpty() const
    {
        const MarkSequence& m = editing.marks;
        // True only when every MarkSequence field is zero, the state that a dropped or finished
        // sequence returns to.
        return m.count == 0 && m.firstRow == 0 && m.firstColumn == 0 && m.across == 0 &&
               m.down == 0 && m.refAcross == 0 && m.refDown == 0;
    }
    void mergeRun(const std::vector<Click>& clicks, bool across)
    {
        // Requires every click to mark and the merge to be accepted, so the steps after it can
        // build on the merge; a failed ASSERT here leaves only this helper, and gtest still runs
        // the rest of the calling test.
        for (const MarkResult r : click(clicks))
            ASSERT_EQ(r, MarkResult::Marked);
        const EditOutcome o =
            across ? mergeAcross(editing, *grid, undo) : mergeDown(editing, *grid, undo);
        ASSERT_EQ(o.refusal, EditRefusal::None);
    }

    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    EditingState editing;
};

constexpr auto M = MarkResult::Marked;
constexpr auto D = MarkResult::Dropped;

TEST_F(CellEditing, merging_three_cells_across_makes_the_first_a_master_reaching_the_third)
{
    const CellRecord before4 = grid->at(2, 4);
    const CellRecord before5 = grid->at(2, 5);
    grid->at(2, 3).lineThickness = 3;
    grid->at(2, 3).bold = 1;
    EXPECT_EQ(click({{2, 3}, {2, 4}, {2, 5}}), (std::vector{M, M, M}));
    // across is 1 after three cells across, so it records the direction of the run, not its
    // length.
    EXPECT_EQ(editing.marks.across, 1);
    EXPECT_EQ(editing.marks.down, 0);

    const EditOutcome o = mergeAcross(editing, *grid, undo);
    EXPECT_EQ(o.refusal, EditRefusal::None);
    EXPECT_TRUE(o.cellsChanged);
    const CellRecord& master = grid->at(2, 3);
    // The master takes the right edge of (2,5), so it now reaches the third cell.
    EXPECT_EQ(master.right, before5.right);
    // Edges lie 16 pixels apart from an offset of 2: column 3 starts at 2 + 3*16 = 50, and row 2
    // runs from 34 to 50, so the master's left, top and bottom are unchanged.
    EXPECT_EQ(master.left, 2 + 3 * 16);
    EXPECT_EQ(master.top, 2 + 2 * 16);
    EXPECT_EQ(master.bottom, 2 + 3 * 16);
    // The master itself stays NotMerged; only the cells it absorbs carry MergedLeft.
    EXPECT_EQ(master.merge, NotMerged);
    // The merge empties the master's text, sets its background to 0xFFFFFF and clears bold, even
    // though bold was set just before.
    EXPECT_EQ(cellText(master), u"");
    EXPECT_EQ(master.backColour, 0xFFFFFFu);
    EXPECT_EQ(master.bold, 0);
    EXPECT_EQ(master.lineThickness, 3); // a merge resets content, not thickness
    // The absorbed cells keep everything but the merge flag.
    CellRecord expected4 = before4;
    expected4.merge = MergedLeft;
    expected4.marked = 0;
    CellRecord expected5 = before5;
    expected5.merge = MergedLeft;
    expected5.marked = 0;
    EXPECT_EQ(grid->at(2, 4), expected4);
    EXPECT_EQ(grid->at(2, 5), expected5);
    // The merge also removes every mark, resets the sequence and records exactly one snapshot.
    EXPECT_EQ(markedCount(), 0);
    EXPECT_TRUE(sequenceEmpty());
    EXPECT_EQ(undo.position, 1);
}

TEST_F(CellEditing, clicks_that_leave_the_line_drop_the_sequence)
{
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        std::vector<MarkResult> results;
    };
    // Each case gives the clicks and the result expected for each of them; the click expected as D
    // ends the sequence and unmarks the cells marked before it. (2,10) and (20,20) are free cells,
    // outside the 10 by 10 block of table cells but inside the table in use.
    const std::vector<Case> cases = {
        {"gap_across", {{2, 3}, {2, 5}}, {M, D}},
        {"right_to_left", {{2, 5}, {2, 4}}, {M, D}},
        {"bottom_to_top", {{5, 3}, {4, 3}}, {M, D}},
        {"diagonal", {{2, 3}, {3, 4}}, {M, D}},
        {"turning_a_corner", {{2, 3}, {2, 4}, {3, 4}}, {M, M, D}},
        {"free_cell_in_line", {{2, 8}, {2, 9}, {2, 10}}, {M, M, D}},
        {"free_cell_first", {{20, 20}, {20, 21}}, {D, D}},
        {"cancelled_cell", {{6, 1}, {6, 2}}, {M, D}},
    };
    // Set before the loop; only the cancelled_cell case clicks (6,2).
    grid->at(6, 2).cancelled = 1;
    // All cases run on the same fixture in turn, so each relies on the one before having left no
    // mark and an empty sequence, which the two checks at the end of the loop confirm.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(click(k.clicks), k.results);
        EXPECT_EQ(markedCount(), 0);
        EXPECT_TRUE(sequenceEmpty());
    }
}

TEST_F(CellEditing, clicking_a_marked_cell_unmarks_it_and_ends_the_sequence_but_keeps_the_rest)
{
    click({{2, 3}, {2, 4}, {2, 5}});
    // A second click on the last marked cell unmarks only that cell and resets the sequence; (2,3)
    // and (2,4) stay marked, giving the count of 2.
    EXPECT_EQ(markCell(editing, *grid, 2, 5), MarkResult::Unmarked);
    EXPECT_TRUE(sequenceEmpty());
    EXPECT_EQ(markedCount(), 2);

    // A new sequence starts, and Clear acts on the old marks too.
    EXPECT_EQ(markCell(editing, *grid, 7, 7), MarkResult::Marked);
    // Clear acts on every marked cell, the leftovers of the ended sequence as well as (7,7), while
    // the unmarked (2,5) keeps its text.
    EXPECT_EQ(clearCell(editing, *grid, undo).refusal, EditRefusal::None);
    EXPECT_EQ(cellText(grid->at(2, 3)), u"");
    EXPECT_EQ(cellText(grid->at(2, 4)), u"");
    EXPECT_EQ(cellText(grid->at(7, 7)), u"");
    EXPECT_EQ(cellText(grid->at(2, 5)), u"2,5");
}

TEST_F(CellEditing, clicks_outside_the_table_in_use_change_nothing)
{
    click({{2, 3}});
    // Negative indices, positions past the table in use such as (46,0), (0,65) and the grid's last
    // record (100,100), and positions past the grid such as (101,0) and (5000,5000) all count as
    // outside.
    for (const Click& k : std::vector<Click>{
             {-1, 0}, {0, -1}, {46, 0}, {0, 65}, {100, 100}, {101, 0}, {5000, 5000}}) {
        EXPECT_EQ(markCell(editing, *grid, k.first, k.second), MarkResult::OutsideTable);
        EXPECT_FALSE(toggleSelection(*grid, k.first, k.second));
    }
    // The earlier mark on (2,3) survives these clicks, so an outside click does not end a
    // sequence.
    EXPECT_EQ(editing.marks.count, 1);
    // Records outside the table in use stay default-constructed.
    EXPECT_EQ(grid->at(46, 0), CellRecord{});
    EXPECT_EQ(grid->at(100, 100), CellRecord{});
}

struct RefusalCase {
    const char* name;
    std::vector<Click> clicks;
    std::function<EditOutcome(EditingState&, TableGrid&, UndoStore&)> command;
    EditRefusal refusal;
    // True when the command records an undo snapshot before refusing; only the merge cases set it.
    bool snapshotFirst;
};

TEST_F(CellEditing, refused_commands_change_no_content_and_clear_every_mark)
{
    // The lambdas give every command one signature so that the cases can hold them in the same
    // std::function; copy takes no UndoStore and ignores it.
    const auto across = [](EditingState& e, TableGrid& g, UndoStore& u) {
        return mergeAcross(e, g, u);
    };
    const auto down = [](EditingState& e, TableGrid& g, UndoStore& u) {
        return mergeDown(e, g, u);
    };
    const auto cancel = [](EditingState& e, TableGrid& g, UndoStore& u) {
        return cancelCell(e, g, u);
    };
    const auto copy = [](EditingState& e, TableGrid& g, UndoStore&) { return copyCell(e, g); };
    const auto paste = [](EditingState& e, TableGrid& g, UndoStore& u) {
        return pasteCell(e, g, u);
    };
    const auto clear = [](EditingState& e, TableGrid& g, UndoStore& u) {
        return clearCell(e, g, u);
    };
    const std::vector<RefusalCase> cases = {
        {"across_on_a_column", {{2, 3}, {3, 3}}, across, EditRefusal::NoHorizontalMerge, true},
        {"across_on_one_cell", {{2, 3}}, across, EditRefusal::NoHorizontalMerge, true},
        {"across_on_nothing", {}, across, EditRefusal::NoHorizontalMerge, true},
        {"down_on_a_row", {{2, 3}, {2, 4}}, down, EditRefusal::NoVerticalMerge, true},
        {"cancel_two", {{2, 3}, {2, 4}}, cancel, EditRefusal::NoCellToCancel, false},
        {"cancel_nothing", {}, cancel, EditRefusal::NoCellToCancel, false},
        {"copy_two", {{2, 3}, {2, 4}}, copy, EditRefusal::NoCellToCopy, false},
        {"paste_nothing", {}, paste, EditRefusal::NoCellToPaste, false},
        {"paste_before_any_copy", {{2, 3}}, paste, EditRefusal::NoCellToPaste, false},
        {"clear_nothing", {}, clear, EditRefusal::NoCellToClear, false},
    };
    // The cases share the fixture in order; copyAvailable stays false throughout because the only
    // copy case is refused, which paste_before_any_copy relies on.
    for (const RefusalCase& k : cases) {
        SCOPED_TRACE(k.name);
        click(k.clicks);
        // Taken after marking, so the comparison below allows only the marked flags to change.
        const GridCells before = grid->cells;
        const int position = undo.position;
        const EditOutcome o = k.command(editing, *grid, undo);
        EXPECT_EQ(o.refusal, k.refusal);
        EXPECT_FALSE(o.cellsChanged);
        // A refused merge still advances the undo position by one; the other refusals leave it as
        // it was.
        EXPECT_EQ(undo.position, position + (k.snapshotFirst ? 1 : 0));
        EXPECT_EQ(markedCount(), 0);
        EXPECT_TRUE(sequenceEmpty());
        // ASSERT stops at the first record that differs and prints its index.
        for (std::size_t i = 0; i < before.size(); ++i) {
            CellRecord expected = before[i];
            expected.marked = 0;
            ASSERT_EQ(grid->cells[i], expected) << i;
        }
        EXPECT_FALSE(editing.copyAvailable);
    }
}

TEST_F(CellEditing, undo_after_a_refused_merge_brings_back_the_marks)
{
    click({{2, 3}, {3, 3}});
    mergeAcross(editing, *grid, undo);
    ASSERT_EQ(markedCount(), 0);
    // The merge took its snapshot while both cells were still marked, so undo restores their
    // marked flags but leaves the sequence empty.
    EXPECT_TRUE(undoEdit(editing, *grid, undo).cellsChanged);
    EXPECT_EQ(grid->at(2, 3).marked, 1);
    EXPECT_EQ(grid->at(3, 3).marked, 1);
    EXPECT_TRUE(sequenceEmpty());
}

TEST_F(CellEditing, a_master_and_a_plain_cell_below_it_do_not_form_a_sequence)
{
    mergeRun({{2, 3}, {2, 4}, {2, 5}}, true);
    // A new sequence on plain cells next to the merge still works.
    EXPECT_EQ(click({{3, 3}, {3, 4}}), (std::vector{M, M}));
    // Clears the marks of (3,3) and (3,4) so the next click starts a new sequence.
    resetMarks(editing, *grid);
    // The master spans two more cells across, the cell below it none.
    EXPECT_EQ(click({{2, 3}, {3, 3}}), (std::vector{M, D}));
    EXPECT_EQ(markedCount(), 0);
    // Absorbed cells are not markable.
    EXPECT_EQ(click({{2, 4}}), (std::vector{D}));
}

TEST_F(CellEditing, masters_of_equal_width_merge_down_into_one_block)
{
    // Taken before any merge: the far right of the block is column 5's right edge, and its bottom
    // is row 3's bottom.
    const int farRight = grid->at(3, 5).right;
    const int farBottom = grid->at(3, 3).bottom;
    mergeRun({{2, 3}, {2, 4}, {2, 5}}, true);
    mergeRun({{3, 3}, {3, 4}, {3, 5}}, true);
    // Merges the two masters themselves, whose equal spans of three columns allow a vertical
    // merge.
    mergeRun({{2, 3}, {3, 3}}, false);

    const CellRecord& master = grid->at(2, 3);
    EXPECT_EQ(master.right, farRight);
    EXPECT_EQ(master.bottom, farBottom);
    // The second master becomes MergedUp, while the cells it had absorbed keep MergedLeft.
    EXPECT_EQ(grid->at(3, 3).merge, MergedUp);
    EXPECT_EQ(grid->at(3, 4).merge, MergedLeft);
    CellSpans spans;
    computeSpans(*grid, grid->rows, grid->columns, spans);
    // Spans count cells beyond the master: three columns give 2 across, and two rows give 1 down.
    EXPECT_EQ(spans.acrossOf(2, 3), 2);
    EXPECT_EQ(spans.downOf(2, 3), 1);
    // Of the six cells, only the master (2,3) stays NotMerged.
    for (int r = 2; r <= 3; ++r)
        for (int c = 3; c <= 5; ++c)
            EXPECT_EQ(grid->at(r, c).merge != NotMerged, r != 2 || c != 3) << r << "," << c;

    // The same holds down then across: two masters two cells tall side by side.
    mergeRun({{5, 1}, {6, 1}}, false);
    mergeRun({{5, 2}, {6, 2}}, false);
    mergeRun({{5, 1}, {5, 2}}, true);
    computeSpans(*grid, grid->rows, grid->columns, spans);
    // Across-then-down and down-then-across end with the same 2 by 2 block, 1 across and 1 down
    // beyond (5,1).
    EXPECT_EQ(spans.acrossOf(5, 1), 1);
    EXPECT_EQ(spans.downOf(5, 1), 1);
    EXPECT_EQ(grid->at(5, 1).right, grid->at(5, 2).right);
    EXPECT_EQ(grid->at(5, 1).bottom, grid->at(6, 1).bottom);
}

TEST_F(CellEditing, a_master_and_a_plain_cell_cannot_merge_down)
{
    mergeRun({{2, 3}, {2, 4}}, true);
    click({{2, 3}, {3, 3}});
    // The click on (3,3) is dropped, since the master spans across and the cell below spans
    // nothing, so mergeDown finds no vertical run and refuses.
    EXPECT_EQ(mergeDown(editing, *grid, undo).refusal, EditRefusal::NoVerticalMerge);
    EXPECT_EQ(grid->at(3, 3).merge, NotMerged);
}

TEST_F(CellEditing, paste_reads_the_source_as_it_is_when_pasting)
{
    click({{1, 1}});
    // Copy marks the source as available without changing any cell, and it clears the mark.
    const EditOutcome copied = copyCell(editing, *grid);
    EXPECT_EQ(copied.refusal, EditRefusal::None);
    EXPECT_FALSE(copied.cellsChanged);
    EXPECT_TRUE(editing.copyAvailable);
    EXPECT_EQ(undo.position, 0); // copying takes no snapshot
    EXPECT_EQ(markedCount(), 0);

    // These changes come after the copy, yet the pasted cells show them, so paste reads the source
    // record at paste time.
    assignCellText(grid->at(1, 1), u"changed after copying");
    grid->at(1, 1).lineColour = 0x0000FF;
    grid->at(1, 1).lineThickness = 4;
    const CellRecord target = grid->at(4, 6);
    click({{4, 6}, {4, 7}});
    const EditOutcome pasted = pasteCell(editing, *grid, undo);
    EXPECT_EQ(pasted.refusal, EditRefusal::None);
    EXPECT_TRUE(pasted.cellsChanged);
    EXPECT_EQ(undo.position, 1);
    // Both marked cells receive the source fields; 101 is the background SetUp gave (1,1).
    for (const int c : {6, 7}) {
        const CellRecord& cell = grid->at(4, c);
        EXPECT_EQ(cellText(cell), u"changed after copying");
        EXPECT_EQ(cell.backColour, 101u);
        EXPECT_EQ(cell.lineColour, 0x0000FFu);
        EXPECT_EQ(cell.lineThickness, 4);
    }
    const CellRecord& cell = grid->at(4, 6);
    // Position and geometry stay those of the target, so a paste never moves a cell.
    EXPECT_EQ(cell.left, target.left);
    EXPECT_EQ(cell.right, target.right);
    EXPECT_EQ(cell.row, 4);
    EXPECT_EQ(cell.column, 6);
    EXPECT_EQ(markedCount(), 0);
    // The source stays available for the next paste.
    click({{8, 8}});
    EXPECT_EQ(pasteCell(editing, *grid, undo).refusal, EditRefusal::None);
    EXPECT_EQ(cellText(grid->at(8, 8)), u"changed after copying");
}

TEST_F(CellEditing, with_only_the_text_switch_on_paste_keeps_colours_and_fonts)
{
    // Switches off every field but the icon, then toggles the icon and the text items.
    applyCopyConfigCommand(editing.copyConfig, DeselectAllFieldsCommand);
    applyCopyConfigCommand(editing.copyConfig, 1110); // the icon keeps its own item
    applyCopyConfigCommand(editing.copyConfig, 1081);
    CellRecord& source = grid->at(1, 1);
    assignText(source.fontName, "Arial");
    source.fontSize = 22;
    source.bold = 1;
    source.textColour = 0x00FF00;
    source.alignment = AlignCentred;
    assignText(source.picture, "/pictures/a.png");
    assignText(source.icon, "/icons/a.ico");
    source.lineThickness = 2;
    click({{1, 1}});
    copyCell(editing, *grid);

    CellRecord& target = grid->at(3, 2);
    assignCellText(target, u"a longer text than the source has");
    const CellRecord before = target;
    click({{3, 2}});
    pasteCell(editing, *grid, undo);

    // Only the text and the line thickness differ from the target's old record, so thickness is
    // pasted even though none of the fifteen switch items names it.
    CellRecord expected = before;
    expected.marked = 0;
    expected.lineThickness = 2;
    // Copied through the terminator: the old text's tail stays behind it in the record.
    expected.text[0] = u'1';
    expected.text[1] = u',';
    expected.text[2] = u'1';
    expected.text[3] = u'\0';
    EXPECT_EQ(target, expected);
    EXPECT_EQ(cellText(target), u"1,1");
}

TEST_F(CellEditing, every_switch_chooses_its_own_field)
{
    CellRecord& source = grid->at(0, 0);
    source.backColour = 1;
    source.textColour = 2;
    assignText(source.fontName, "Arial");
    source.fontSize = 3;
    source.bold = 4;
    source.italic = 5;
    source.underline = 6;
    source.strikeout = 7;
    source.leading = 8;
    assignCellText(source, u"text");
    assignText(source.picture, "p");
    assignText(source.icon, "i");
    source.alignment = AlignRight;
    source.numberFormat = 9;
    source.numericText = 10;
    const std::vector<std::pair<int, std::function<bool(const CellRecord&)>>> items = {
        {1072, [](const CellRecord& c) { return c.backColour == 1; }},
        {1073, [](const CellRecord& c) { return c.textColour == 2; }},
        {1074, [](const CellRecord& c) { return readText(c.fontName) == "Arial"; }},
        {1075, [](const CellRecord& c) { return c.fontSize == 3; }},
        {1076, [](const CellRecord& c) { return c.bold == 4; }},
        {1077, [](const CellRecord& c) { return c.italic == 5; }},
        {1078, [](const CellRecord& c) { return c.underline == 6; }},
        {1079, [](const CellRecord& c) { return c.strikeout == 7; }},
        {1080, [](const CellRecord& c) { return c.leading == 8; }},
        {1081, [](const CellRecord& c) { return cellText(c) == u"text"; }},
        {1082, [](const CellRecord& c) { return readText(c.picture) == "p"; }},
        {1110, [](const CellRecord& c) { return readText(c.icon) == "i"; }},
        {1083, [](const CellRecord& c) { return c.alignment == AlignRight; }},
        {1084, [](const CellRecord& c) { return c.numericText == 10; }},
        {1085, [](const CellRecord& c) { return c.numberFormat == 9; }},
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(items[k].first);
        // A value-initialised config has every switch zero, so only the one toggled item is on.
        CopyConfig only{};
        applyCopyConfigCommand(only, items[k].first);
        // Works on a copy, so the grid cell is unchanged between items.
        CellRecord target = grid->at(5, 5);
        pasteFields(target, source, only);
        // Only the field of item k may match the source; every other check must fail.
        for (std::size_t j = 0; j < items.size(); ++j)
            EXPECT_EQ(items[j].second(target), j == k) << items[j].first;
    }
}

TEST(CopyConfigurator, select_and_deselect_all_leave_the_icon_switch_alone)
{
    CopyConfig config{};
    config[CopyIcon] = 0;
    // Select all sets the fourteen other switches to 1 and leaves the icon at 0.
    applyCopyConfigCommand(config, SelectAllFieldsCommand);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(config[static_cast<std::size_t>(k)], k == CopyIcon ? 0 : 1) << k;
    // The icon is turned on by its own item, so Deselect all leaving it alone shows as 1.
    applyCopyConfigCommand(config, 1110);
    applyCopyConfigCommand(config, DeselectAllFieldsCommand);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(config[static_cast<std::size_t>(k)], k == CopyIcon ? 1 : 0) << k;

    // A switch read from a hand-edited settings file as 7 is off; its item turns it on.
    config[CopyBold] = 7;
    applyCopyConfigCommand(config, 1076);
    EXPECT_EQ(config[CopyBold], 1);
    applyCopyConfigCommand(config, 1076);
    EXPECT_EQ(config[CopyBold], 0);
    // Numbers that are not switch items return false.
    EXPECT_FALSE(applyCopyConfigCommand(config, 1086));
    EXPECT_FALSE(applyCopyConfigCommand(config, 1069));
}

TEST_F(CellEditing, select_all_then_clear_resets_every_table_cell_that_is_still_drawn)
{
    mergeRun({{2, 3}, {2, 4}}, true);
    grid->at(5, 5).cancelled = 1;
    grid->at(6, 6).lineThickness = 5;
    const CellRecord freeBefore = grid->at(20, 20);
    // Select all marks the table cells still drawn: the 100 in rows and columns 0 to 9, less the
    // absorbed (2,4) and the cancelled (5,5), which gives 98.
    ASSERT_EQ(selectAll(editing, *grid).refusal, EditRefusal::None);
    EXPECT_TRUE(editing.selectAllOn);
    EXPECT_EQ(markedCount(), 100 - 2);
    // Clear empties the text of each marked cell, resets thickness and turns Select all off; the
    // unmarked absorbed and cancelled cells keep their text.
    EXPECT_EQ(clearCell(editing, *grid, undo).refusal, EditRefusal::None);
    EXPECT_FALSE(editing.selectAllOn);
    EXPECT_EQ(cellText(grid->at(0, 0)), u"");
    EXPECT_EQ(cellText(grid->at(9, 9)), u"");
    EXPECT_EQ(grid->at(6, 6).lineThickness, 1); // Clear resets the thickness too
    EXPECT_EQ(cellText(grid->at(2, 4)), u"2,4");
    EXPECT_EQ(cellText(grid->at(5, 5)), u"5,5");
    // Free cells are not table cells, so Select all never marks them and Clear leaves (20,20) as
    // it was.
    EXPECT_EQ(grid->at(20, 20), freeBefore);
    EXPECT_EQ(markedCount(), 0);
}

TEST_F(CellEditing, select_all_is_a_toggle_that_leaves_a_sequence_without_a_first_cell)
{
    // Two calls toggle Select all on and off, leaving no marks and no sequence.
    selectAll(editing, *grid);
    selectAll(editing, *grid);
    EXPECT_EQ(markedCount(), 0);
    EXPECT_TRUE(sequenceEmpty());
    EXPECT_FALSE(editing.selectAllOn);

    click({{1, 1}});
    copyCell(editing, *grid);
    // After a copy, Select all leaves a sequence with a count of 2 but neither direction, so copy,
    // cancel and both merges find no single cell or run and refuse.
    selectAll(editing, *grid);
    EXPECT_EQ(editing.marks.count, 2);
    EXPECT_EQ(editing.marks.across + editing.marks.down, 0);
    const GridCells before = grid->cells;
    EXPECT_EQ(copyCell(editing, *grid).refusal, EditRefusal::NoCellToCopy);
    EXPECT_TRUE(editing.selectAllOn); // only Select all, Paste and Clear turn it off
    // Each refusal clears the marks while Select all stays on; two calls switch it off and on
    // again to mark every cell for the next command.
    selectAll(editing, *grid);
    selectAll(editing, *grid);
    EXPECT_EQ(cancelCell(editing, *grid, undo).refusal, EditRefusal::NoCellToCancel);
    selectAll(editing, *grid);
    selectAll(editing, *grid);
    EXPECT_EQ(mergeDown(editing, *grid, undo).refusal, EditRefusal::NoVerticalMerge);
    selectAll(editing, *grid);
    selectAll(editing, *grid);
    EXPECT_EQ(mergeAcross(editing, *grid, undo).refusal, EditRefusal::NoHorizontalMerge);
    // None of the refused commands merged or cancelled a cell.
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(grid->cells[i].merge + grid->cells[i].cancelled, 0) << i;

    selectAll(editing, *grid);
    selectAll(editing, *grid);
    // Paste writes the copied (1,1) into every marked cell, e.g. (9,9) now reads "1,1", and it
    // turns Select all off.
    EXPECT_EQ(pasteCell(editing, *grid, undo).refusal, EditRefusal::None);
    EXPECT_EQ(cellText(grid->at(9, 9)), u"1,1");

    // With a sequence under way Select all marks nothing more.
    click({{3, 3}});
    selectAll(editing, *grid);
    EXPECT_EQ(markedCount(), 1);
    EXPECT_EQ(editing.marks.count, 1);
}

TEST_F(CellEditing, cancel_hides_the_one_marked_cell_and_undo_brings_it_back)
{
    click({{4, 4}});
    // Cancel needs exactly one marked cell, as the cancel_two refusal shows.
    const EditOutcome o = cancelCell(editing, *grid, undo);
    EXPECT_EQ(o.refusal, EditRefusal::None);
    EXPECT_TRUE(o.cellsChanged);
    EXPECT_EQ(grid->at(4, 4).cancelled, 1);
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(click({{4, 4}}), (std::vector{D})); // a cancelled cell is not markable

    // The snapshot was taken with (4,4) marked, so undo restores both the uncancelled and the
    // marked state.
    undoEdit(editing, *grid, undo);
    EXPECT_EQ(grid->at(4, 4).cancelled, 0);
    EXPECT_EQ(grid->at(4, 4).marked, 1); // as the snapshot held it
}

TEST_F(CellEditing, undo_ends_a_sequence_whose_cells_it_turned_back_into_free_cells)
{
    // Selects three free cells in row 20 and turns them into table cells with one snapshot.
    for (int c = 20; c <= 22; ++c)
        toggleSelection(*grid, 20, c);
    createTableCells(*grid, undo);
    EXPECT_EQ(click({{20, 20}, {20, 21}, {20, 22}}), (std::vector{M, M, M}));
    // Undo makes the three cells free again and ends the sequence, so the merge that follows finds
    // nothing to merge.
    undoEdit(editing, *grid, undo);
    ASSERT_EQ(grid->at(20, 21).inTable, 0);
    EXPECT_TRUE(sequenceEmpty());
    EXPECT_EQ(mergeAcross(editing, *grid, undo).refusal, EditRefusal::NoHorizontalMerge);
    EXPECT_EQ(grid->at(20, 21).merge, NotMerged);
    EXPECT_EQ(grid->at(20, 22).merge, NotMerged);
}

TEST_F(CellEditing, a_source_left_outside_a_smaller_table_is_not_pasted)
{
    // Widens the table cells to row 40 so that (40,60), far from the smaller table made later, can
    // be the copy source.
    for (int c = 40; c <= 60; ++c)
        grid->at(40, c).inTable = 1;
    click({{40, 60}});
    copyCell(editing, *grid);
    ASSERT_TRUE(editing.copyAvailable);

    resetMarks(editing, *grid);
    // The new 12 by 17 table no longer contains (40,60), so the stored source lies outside it.
    createTable(*grid, undo, *templateForCommand(3304)); // 12 x 17
    // Made a table cell so that the click below marks it.
    grid->at(1, 1).inTable = 1;
    const CellRecord before = grid->at(1, 1);
    click({{1, 1}});
    // Paste refuses and leaves the target record exactly as before.
    EXPECT_EQ(pasteCell(editing, *grid, undo).refusal, EditRefusal::NoCellToPaste);
    EXPECT_EQ(grid->at(1, 1), before);
}

} // namespace
