/*
 * Checks that WorkFileCheck, fed records in pieces through checkWorkFileRecords and closed by
 * finishWorkFileCheck, refuses exactly the files loadWorkFileBytes refuses. It must name the same
 * refusal, record number and byte offset. On an accepted file it must report the table size and
 * cell metrics the loader writes into the grid. Inputs are crafted tables in both record formats
 * with one or two faults placed at chosen records, plus fuzz corpus seeds and many byte-level
 * mutations of them.
 */
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"
#include "document/work_file_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v as two bytes, low byte first, so -1 becomes 0xFF, 0xFF and -32768 becomes 0x00, 0x80.
void put16(Bytes& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A file of records rows x columns, each naming its cell, in the given format.
Bytes tableFile(WorkFileFormat format, int rows, int columns)
{
    // Records are 1345 bytes in the current format and 1071 in the previous one. Each record's
    // column count lies at 1248 or 974 respectively.
    const std::size_t size = format == WorkFileFormat::Current ? 1345 : 1071;
    const std::size_t tableColumns = format == WorkFileFormat::Current ? 1248 : 974;
    Bytes file(static_cast<std::size_t>(rows * columns) * size, 0);
    for (int k = 0; k < rows * columns; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * size;
        // Each record names its cell, with the column at offset 16 and the row at offset 18,
        // filled in row-major order.
        put16(file, at + 16, k % columns);
        put16(file, at + 18, k / columns);
        put16(file, at + tableColumns, columns);
        put16(file, at + tableColumns + 2, rows);
        // The cell width lies 22 bytes after the column count: rows take 2 bytes, then 4 and four
        // more fields of 4.
        put16(file, at + tableColumns + 4 + 2 + 4 + 4 + 4 + 4, 17); // cell width
        // The low byte of k makes each record's text differ, so the records are not all alike.
        file[at + 500] = static_cast<std::uint8_t>(k);              // some text
    }
    return file;
}

Bytes readCorpusFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The check run over the file in pieces of piecesOf records (the last piece holding the rest).
WorkFileCheck checkInPieces(const Bytes& file, WorkFileFormat format, std::size_t piecesOf,
                            WorkFileLoadResult& verdict)
{
    WorkFileCheck check;
    check.format = format;
    // The piece size is in bytes. With piecesOf 2 in the current format it is 2690, so a 63-record
    // file goes in as 32 calls, the last one holding a single record.
    const std::size_t piece = piecesOf * workFileRecordSize(format);
    for (std::size_t at = 0; at < file.size(); at += piece)
        checkWorkFileRecords(check, std::span<const std::uint8_t>(file).subspan(
                                        at, std::min(piece, file.size() - at)));
    // finishWorkFileCheck receives the total length, so faults that depend on the file's size are
    // judged only at the end.
    verdict = finishWorkFileCheck(check, file.size());
    return check;
}

// Whatever the bytes, the check refuses exactly what the loader refuses, naming the same
// record and byte, and on an accepted file gives the table values the loader sets.
void expectCheckAgreesWithLoader(const Bytes& file, WorkFileFormat format)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName("h64"));
    // The loader runs once on a used h64 grid. The check then runs with pieces of 1, 2 and 48
    // records, and with pieces larger than any accepted file, which feeds the whole file at once.
    const WorkFileLoadResult loaded = loadWorkFileBytes(file, format, *grid, undo);
    for (const std::size_t piecesOf :
         {std::size_t{1}, std::size_t{2}, std::size_t{48}, std::size_t{MaxWorkFileRecords + 1}}) {
        SCOPED_TRACE(piecesOf);
        WorkFileLoadResult checked;
        const WorkFileCheck check = checkInPieces(file, format, piecesOf, checked);
        EXPECT_EQ(checked.refusal, loaded.refusal);
        EXPECT_EQ(checked.recordNumber, loaded.recordNumber);
        EXPECT_EQ(checked.byteOffset, loaded.byteOffset);
        // An empty file has no first record, so the table values are compared only when the file
        // has bytes and was accepted.
        if (loaded.accepted() && !file.empty()) {
            EXPECT_EQ(check.first.tableRows, grid->rows);
            EXPECT_EQ(check.first.tableColumns, grid->columns);
            EXPECT_EQ(check.first.cellWidth, grid->cellWidth);
            EXPECT_EQ(check.first.cellHeight, grid->cellHeight);
            EXPECT_EQ(check.first.separation, grid->separation);
        }
    }
}

struct Variant {
    const char* name;
    WorkFileFormat format;
    Bytes file;
};

std::vector<Variant> craftedFiles()
{
    using F = WorkFileFormat;
    std::vector<Variant> files;
    for (const F format : {F::Current, F::Previous}) {
        const std::size_t size = workFileRecordSize(format);
        const std::size_t tableColumns = format == F::Current ? 1248 : 974;
        // 7 rows by 9 columns give 63 records, indexed 0 to 62.
        const Bytes good = tableFile(format, 7, 9);
        files.push_back({"a good table", format, good});
        files.push_back({"an empty file", format, {}});
        Bytes b = good;
        b.push_back(0);
        files.push_back({"a partial record", format, b});
        b = good;
        b.resize(b.size() - 1);
        files.push_back({"a record cut short", format, b});
        for (const int bad : {0, -1, 102, 32767}) {
            b = good;
            // Each bad count is written into the first record only, the one whose table size the
            // loader reads.
            put16(b, tableColumns, bad);
            files.push_back({"bad columns in the first record", format, b});
            b = good;
            put16(b, tableColumns + 2, bad);
            files.push_back({"bad rows in the first record", format, b});
        }
        b = good;
        put16(b, 5 * size + tableColumns, 0);
        files.push_back({"a later record's table size is not checked", format, b});
        // These are the first and second records, the last record of a 48-record piece and the
        // first of the next, and the final record (62).
        for (const std::size_t record :
             {std::size_t{0}, std::size_t{1}, std::size_t{47}, std::size_t{48}, std::size_t{62}}) {
            for (const std::size_t field : {std::size_t{16}, std::size_t{18}}) {
                // -1, 101 and -32768 place a cell outside the 101 by 101 grid, covering both
                // signs.
                for (const int bad : {-1, 101, -32768}) {
                    b = good;
                    put16(b, record * size + field, bad);
                    files.push_back({"a cell outside the grid", format, b});
                }
            }
        }
        // Two faults: the earlier record is named, and the length comes before both.
        b = good;
        // Record 3 has a bad row and record 9 a bad column. The refusal must name record 3.
        put16(b, 3 * size + 18, 200);
        put16(b, 9 * size + 16, 200);
        files.push_back({"two bad cells", format, b});
        b.push_back(1);
        files.push_back({"two bad cells and a partial record", format, b});
        b = good;
        put16(b, tableColumns, 0);
        put16(b, 2 * size + 18, 200);
        files.push_back({"a bad table size and a bad cell", format, b});
        // One record more than MaxWorkFileRecords, all zero, tests the record limit.
        b = Bytes(size * (MaxWorkFileRecords + 1), 0);
        files.push_back({"more records than the grid holds", format, b});
    }
    // 3 current records are 4035 bytes, which is not a whole number of 1071-byte records.
    files.push_back({"a current file read as previous", F::Previous, tableFile(F::Current, 3, 1)});
    files.push_back({"a previous file read as current", F::Current, tableFile(F::Previous, 5, 1)});
    // 21 by 51 current records are 1071 records of 1345 bytes, exactly 1345 previous-format
    // records. The length therefore passes, and the refusal has to come from the record contents.
    files.push_back({"a current file whose length the previous format accepts", F::Previous,
                     tableFile(F::Current, 21, 51)});
    return files;
}

TEST(WorkFileCheck, refuses_exactly_what_the_loader_refuses_on_crafted_files)
{
    for (const Variant& v : craftedFiles()) {
        SCOPED_TRACE(v.name);
        SCOPED_TRACE(v.format == WorkFileFormat::Current ? "current" : "previous");
        expectCheckAgreesWithLoader(v.file, v.format);
    }
}

// The fuzzers' seeds, and many files made from them by changing, adding and dropping bytes
// (with a fixed seed, so that a failure repeats).
TEST(WorkFileCheck, refuses_exactly_what_the_loader_refuses_on_the_fuzz_corpora)
{
    // CV_FUZZ_CORPORA names the folder that holds corpus_current and corpus_previous.
    const std::filesystem::path fuzz = CV_FUZZ_CORPORA;
    std::mt19937 random(12);
    for (const auto& [folder, format] : {std::pair{"corpus_current", WorkFileFormat::Current},
                                         std::pair{"corpus_previous", WorkFileFormat::Previous}}) {
        std::vector<Bytes> seeds;
        for (const auto& entry : std::filesystem::directory_iterator(fuzz / folder))
            seeds.push_back(readCorpusFile(entry.path()));
        ASSERT_FALSE(seeds.empty()) << folder;
        for (const Bytes& seed : seeds) {
            expectCheckAgreesWithLoader(seed, format);
            for (int round = 0; round < 300; ++round) {
                Bytes b = seed;
                // Each round makes one to four changes to a copy of the seed.
                const int changes = 1 + static_cast<int>(random() % 4);
                for (int c = 0; c < changes && !b.empty(); ++c) {
                    const std::size_t at = random() % b.size();
                    switch (random() % 4) {
                    case 0:
                        b[at] = static_cast<std::uint8_t>(random());
                        break;
                    case 1: // the bytes the check reads
                        // These offsets are the cell's column and row bytes (16 to 19) and the
                        // column and row counts of both formats (974, 976, 1248, 1250). Each one
                        // is changed with a chance of one in three.
                        for (const std::size_t field :
                             {16u, 17u, 18u, 19u, 974u, 976u, 1248u, 1250u}) {
                            // Rounding down to a record boundary makes the field offsets land in
                            // the record that holds the chosen byte.
                            const std::size_t record = at - at % workFileRecordSize(format);
                            if (record + field < b.size() && random() % 3 == 0)
                                b[record + field] = static_cast<std::uint8_t>(random());
                        }
                        break;
                    case 2:
                        // Inserting or erasing a byte shifts every later record off its boundary
                        // and changes the file's length.
                        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(random()));
                        break;
                    default:
                        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
                        break;
                    }
                }
                if (random() % 4 == 0) // whole records more, copies of the seed
                    b.insert(b.end(), seed.begin(), seed.end());
                expectCheckAgreesWithLoader(b, format);
                // The run stops at the first failure, so one fault does not repeat across
                // thousands of mutations.
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
