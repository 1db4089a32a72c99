#pragma once

#include "document/cell_record.h"
#include "document/work_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Where a record names its cell; the same in both formats.
constexpr std::size_t RecordColumnOffset = 16;
constexpr std::size_t RecordRowOffset = 18;

// The checks a work file must pass before anything is read from it into a table, made
// record by record as the file arrives. The loader runs them over the whole file; a command
// that only reports on a table runs them over the file in pieces, without holding it whole
// or building the grid, and refuses exactly what the loader refuses.
struct WorkFileCheck {
    WorkFileFormat format = WorkFileFormat::Current;
    std::size_t records = 0;    // whole records checked so far
    WorkFileLoadResult refusal; // the first refused record, none yet when accepted()
    CellRecord first;           // the file's first record, as the loader decodes it
};

// Checks the records that follow those checked before; records holds whole records only.
// After the first refusal the records are only counted.
void checkWorkFileRecords(WorkFileCheck& check, std::span<const std::uint8_t> records);

// The refusal for a file of this many bytes whatever its records hold (a partial record,
// more records than a table can have), none when the length is right.
WorkFileLoadResult checkWorkFileLength(std::size_t fileBytes, WorkFileFormat format);

// The verdict on a file of fileBytes bytes whose whole records all went through check: the
// loader's result for the same bytes.
WorkFileLoadResult finishWorkFileCheck(const WorkFileCheck& check, std::size_t fileBytes);
