/*
 * Damages real example work files in seven ways with a seeded random generator, and checks that
 * the loader accepts each result and that one save then gives a stable file. Files are byte
 * vectors of 1345-byte records, read and patched with local little-endian helpers at fixed
 * offsets: 16 column, 18 row, 1248 tableColumns, 1250 tableRows. Each damaged file is loaded,
 * saved, checked for record order, loaded into a grid already holding another template's table,
 * compared field by field, and saved again, and the two saves must match byte for byte. A second
 * test drops and overwrites records and checks that the cells left out come back as the template
 * made them.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Size of one record in the current layout; every offset used below is counted from a record's
// start.
constexpr std::size_t Record = 1345;

int get16(const Bytes& b, std::size_t at)
{
    // Reads a signed little-endian 16-bit value: bytes FF 7F give 32767, and FF FF gives -1
    // through the int16_t cast.
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

void put16(Bytes& b, std::size_t at, int v)
{
    // Keeps only the low 16 bits, so -1 is written as FF FF and reads back as -1 through get16.
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

Bytes readExample(const std::string& name)
{
    // EXAMPLES_DIR comes from the build; a file that cannot be opened gives an empty vector, which
    // the test's ASSERT_FALSE stops on.
    std::ifstream in(std::string(EXAMPLES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes save(const TableGrid& grid)
{
    Bytes out;
    // Pieces arrive in order, so appending each one rebuilds the whole file as writeWorkFile
    // produced it.
    writeWorkFile(grid, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

// The mutation rounds of each kind: a few in the ordinary test run, as many as asked for
// when CUADRIVISTA_MUTATION_ROUNDS is set.
int roundsWanted()
{
    const char* rounds = std::getenv("CUADRIVISTA_MUTATION_ROUNDS");
    // Unset gives 12 rounds; a non-numeric or zero value makes atoi return 0, which max raises to
    // one round.
    return rounds != nullptr ? std::max(1, std::atoi(rounds)) : 12;
}

std::size_t records(const Bytes& b)
{
    // Integer division, so trailing bytes short of a whole record are not counted.
    return b.size() / Record;
}

// Each kind of damage a copy or a careless tool does to a file of records.
struct Mutation {
    const char* name;
    std::function<Bytes(const Bytes&, std::mt19937&)> apply;
};

std::size_t anyRecord(const Bytes& b, std::mt19937& random)
{
    // Draws an index uniformly from 0 to records(b) - 1 inclusive.
    return std::uniform_int_distribution<std::size_t>(0, records(b) - 1)(random);
}

// out is taken by value, so calls can be chained: each call works on a fresh copy while the source
// b stays the undamaged file.
Bytes copyRecord(const Bytes& b, std::size_t from, std::size_t to, Bytes out)
{
    std::copy(b.begin() + static_cast<std::ptrdiff_t>(from * Record),
              b.begin() + static_cast<std::ptrdiff_t>((from + 1) * Record),
              out.begin() + static_cast<std::ptrdiff_t>(to * Record));
    return out;
}

const std::vector<Mutation> mutations = {
    {"cut after a whole record",
     [](const Bytes& b, std::mt19937& random) {
         // keep lies in 1..records, so the first record, which carries the table-level values,
         // always survives, and at most the whole file is kept.
         const std::size_t keep = 1 + anyRecord(b, random);
         return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(keep * Record));
     }},
    {"one record short",
     [](const Bytes& b, std::mt19937&) { return Bytes(b.begin(), b.end() - Record); }},
    {"a record repeated in place of another",
     [](const Bytes& b, std::mt19937& random) {
         // Source and target are drawn independently and may coincide, which leaves the file
         // unchanged for that round.
         return copyRecord(b, anyRecord(b, random), anyRecord(b, random), b);
     }},
    {"the first record repeated in place of another",
     [](const Bytes& b, std::mt19937& random) {
         return copyRecord(b, 0, anyRecord(b, random), b);
     }},
    {"a record repeated at the end",
     [](const Bytes& b, std::mt19937& random) {
         Bytes out = b;
         const std::size_t k = anyRecord(b, random);
         out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(k * Record),
                    b.begin() + static_cast<std::ptrdiff_t>((k + 1) * Record));
         return out;
     }},
    {"two records swapped",
     [](const Bytes& b, std::mt19937& random) {
         const std::size_t x = anyRecord(b, random);
         const std::size_t y = anyRecord(b, random);
         // The inner call writes x's bytes at y; the outer call then writes y's original bytes,
         // read from b, at x. With x == y nothing changes.
         return copyRecord(b, y, x, copyRecord(b, x, y, b));
     }},
    {"a record moved first, its table size changed",
     [](const Bytes& b, std::mt19937& random) {
         // Record k and record 0 trade places. The new first record then gets one row fewer, never
         // below 1, and the old first record, now at k, gets a column count that disagrees with
         // the first record's.
         const std::size_t k = anyRecord(b, random);
         Bytes out = copyRecord(b, 0, k, copyRecord(b, k, 0, b));
         put16(out, 1250, std::max(1, get16(out, 1250) - 1)); // tableRows
         put16(out, k * Record + 1248, 101);                  // a stale tableColumns
         return out;
     }},
};

// Parameterised by example file name; the one undo store serves both loads of every round.
class WorkFileMutation : public ::testing::TestWithParam<const char*> {
  protected:
    UndoStore undo;
};

// Damaged files must never lose more on a save: loading, saving and loading again gives the
// cells and table of the first load, and every record the save writes names its own place.
TEST_P(WorkFileMutation, loading_saving_and_loading_again_gives_the_cells_of_the_first_load)
{
    const Bytes original = readExample(GetParam());
    ASSERT_FALSE(original.empty());
    // The fixed seed makes a failing round repeat. One generator feeds all mutations in turn, so
    // adding or reordering mutations changes every later draw.
    std::mt19937 random(19);
    const int rounds = roundsWanted();
    for (const Mutation& mutation : mutations) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(std::string(mutation.name) + ", round " + std::to_string(round));
            const Bytes damaged = mutation.apply(original, random);
            auto first = std::make_unique<TableGrid>();
            // Every mutation leaves whole records with valid indices and a valid size in the first
            // record, so the load must accept.
            ASSERT_TRUE(
                loadWorkFileBytes(damaged, WorkFileFormat::Current, *first, undo).accepted());
            const Bytes saved = save(*first);
            // The save writes exactly one record per cell of the loaded table, however many
            // records were missing or repeated in the damaged file: a 12 by 17 table gives 204
            // records.
            ASSERT_EQ(saved.size(),
                      static_cast<std::size_t>(first->rows * first->columns) * Record);
            for (std::size_t k = 0; k < records(saved); ++k) {
                // Record k must name row k / columns and column k % columns: with 17 columns,
                // record 40 names (2, 6).
                ASSERT_EQ(get16(saved, k * Record + 18), static_cast<int>(k) / first->columns);
                ASSERT_EQ(get16(saved, k * Record + 16), static_cast<int>(k) % first->columns);
            }
            auto second = std::make_unique<TableGrid>();
            // Filling the second grid from a different template first makes any cell the load
            // fails to overwrite show up in the comparison below.
            createTable(*second, undo, *templateByName("v64"));
            ASSERT_TRUE(
                loadWorkFileBytes(saved, WorkFileFormat::Current, *second, undo).accepted());
            EXPECT_EQ(second->rows, first->rows);
            EXPECT_EQ(second->columns, first->columns);
            EXPECT_EQ(second->cellWidth, first->cellWidth);
            EXPECT_EQ(second->cellHeight, first->cellHeight);
            EXPECT_EQ(second->separation, first->separation);
            EXPECT_EQ(second->lineThickness, first->lineThickness);
            EXPECT_EQ(second->lineColour, first->lineColour);
            EXPECT_EQ(second->paperColour, first->paperColour);
            for (int i = 0; i < first->rows; ++i)
                for (int j = 0; j < first->columns; ++j)
                    ASSERT_EQ(second->at(i, j), first->at(i, j)) << "cell " << i << "," << j;
            // Saving again must reproduce the first save exactly, so further load-save cycles lose
            // nothing.
            EXPECT_EQ(save(*second), saved);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkFileMutation,
                         ::testing::Values("organisation_chart.qvtb", "number_formats.qvtb"));

TEST(WorkFileGaps, a_cell_the_file_leaves_out_is_a_free_cell_at_its_place)
{
    UndoStore undo;
    auto grid = std::make_unique<TableGrid>();
    createTable(*grid, undo, *templateByName("h64")); // 12 x 17
    grid->at(0, 0).inTable = 1;
    assignCellText(grid->at(0, 0), u"Boss");
    // Copied before the save, so its cells at (3, 4) and (11, 16) hold what the template made
    // there, the values a left-out cell must come back as.
    auto expectedGaps = std::make_unique<TableGrid>(*grid);
    Bytes file = save(*grid);
    // The last record dropped and record (3, 4) replaced by a second copy of (0, 0).
    file.resize(file.size() - Record);
    // Cell (3, 4) is record 3 * 17 + 4 = 55 in row-major order.
    std::copy(file.begin(), file.begin() + Record,
              file.begin() + static_cast<std::ptrdiff_t>((3 * 17 + 4) * Record));

    // AnyGrid loads over a v16 table created first, NewGrid into an untouched grid; the filled
    // gaps must be the same either way.
    for (const LoadTarget target : {LoadTarget::AnyGrid, LoadTarget::NewGrid}) {
        auto loaded = std::make_unique<TableGrid>();
        if (target == LoadTarget::AnyGrid)
            createTable(*loaded, undo, *templateByName("v16"));
        ASSERT_TRUE(
            loadWorkFileBytes(file, WorkFileFormat::Current, *loaded, undo, target).accepted());
        EXPECT_EQ(cellText(loaded->at(0, 0)), u"Boss");
        EXPECT_EQ(loaded->at(11, 16), expectedGaps->at(11, 16));
        EXPECT_EQ(loaded->at(3, 4), expectedGaps->at(3, 4));
        // The gap cell must carry its own position, not that of record 0, whose copy took its
        // place.
        EXPECT_EQ(loaded->at(3, 4).row, 3);
        EXPECT_EQ(loaded->at(3, 4).column, 4);
        EXPECT_EQ(loaded->at(12, 0), CellRecord{}) << "cells outside the table stay empty";
    }
}

} // namespace
