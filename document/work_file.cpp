#include "document/work_file.h"

#include "document/le_bytes.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file_check.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <vector>

namespace {

// True when every byte of the cell is zero, which makes it CellRecord{}.
bool allBytesZero(const CellRecord& cell)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&cell);
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + sizeof any <= sizeof cell; i += sizeof any) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        any |= word;
    }
    for (; i < sizeof cell; ++i)
        any |= bytes[i];
    return any == 0;
}

// A field without a terminator is read as its first size - 1 elements.
template <std::size_t N> void cutUnterminated(std::array<char, N>& field)
{
    if (std::memchr(field.data(), 0, N) == nullptr)
        field[N - 1] = '\0';
}

template <std::size_t N> void cutUnterminated(std::array<char16_t, N>& field)
{
    if (std::char_traits<char16_t>::find(field.data(), N, u'\0') == nullptr)
        field[N - 1] = u'\0';
}

void decodeInto(CellRecord& cell, const std::uint8_t* record, WorkFileFormat format)
{
    if (format == WorkFileFormat::Current)
        decodeCellRecordInto(std::span<const std::uint8_t, CellRecordSize>(record, CellRecordSize),
                             cell);
    else
        cell = decodePreviousCellRecord(
            std::span<const std::uint8_t, PreviousRecordSize>(record, PreviousRecordSize));
    cutUnterminated(cell.fontName);
    cutUnterminated(cell.picture);
    cutUnterminated(cell.icon);
    cutUnterminated(cell.text);
    cell.marked = 0;
}

bool inUse(const TableGrid& grid, std::size_t index)
{
    return static_cast<int>(index / GridSize) < grid.rows &&
           static_cast<int>(index % GridSize) < grid.columns;
}

// A file that leaves cells in use out (cut short, or with a record repeated in place of
// another) gets them as the free cells a new table has: left all zero, each would claim to
// be cell (0, 0), and the next save and load would let it overwrite the real one.
void completeTableInUse(TableGrid& grid, const std::vector<bool>& named)
{
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            const std::size_t index = static_cast<std::size_t>(i) * GridSize + j;
            if (!named[index])
                grid.cells[index] = freeCell(grid, i, j);
        }
    }
}

} // namespace

std::size_t workFileRecordSize(WorkFileFormat format)
{
    return format == WorkFileFormat::Current ? CellRecordSize : PreviousRecordSize;
}

CellRecord decodePreviousCellRecord(std::span<const std::uint8_t, PreviousRecordSize> in)
{
    std::array<std::uint8_t, CellRecordSize> current{};
    std::memcpy(current.data(), in.data(), CellOffset::icon);
    std::memcpy(current.data() + CellOffset::text, in.data() + CellOffset::icon,
                PreviousRecordSize - CellOffset::icon);
    return decodeCellRecord(current);
}

WorkFileLoadResult loadWorkFileBytes(std::span<const std::uint8_t> bytes, WorkFileFormat format,
                                     TableGrid& grid, UndoStore& undo, LoadTarget target)
{
    if (const WorkFileLoadResult length = checkWorkFileLength(bytes.size(), format);
        !length.accepted())
        return length;
    const std::size_t size = workFileRecordSize(format);
    const std::size_t count = bytes.size() / size;
    if (count == 0)
        return {};
    WorkFileCheck check;
    check.format = format;
    checkWorkFileRecords(check, bytes);
    if (!check.refusal.accepted())
        return check.refusal;

    const std::uint8_t* first = bytes.data();
    resetUndoStore(undo);
    // Each cell is written once, with its record or emptied, instead of emptying the whole
    // grid first: a full table costs one pass over the grid instead of two.
    std::vector<bool> named(grid.cells.size(), false);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* record = first + k * size;
        CellRecord& cell =
            grid.at(readInt16(record + RecordRowOffset), readInt16(record + RecordColumnOffset));
        decodeInto(cell, record, format);
        named[static_cast<std::size_t>(&cell - grid.cells.data())] = true;
        if (k == 0) {
            grid.rows = cell.tableRows;
            grid.columns = cell.tableColumns;
            grid.cellWidth = cell.cellWidth;
            grid.cellHeight = cell.cellHeight;
            grid.separation = cell.separation;
            grid.lineThickness = cell.lineThickness;
            grid.lineColour = cell.lineColour;
            grid.paperColour = cell.paperColour;
        }
        // Stamped while the record is at hand: a cell in use keeping copies that differ from
        // the first record's would, once saved first, give the next load another table.
        if (cell.row < grid.rows && cell.column < grid.columns)
            copyTableValues(grid, cell);
    }
    completeTableInUse(grid, named);
    // A new grid's cells are empty already; leaving them unwritten leaves their memory
    // untouched (see GridCells).
    if (target == LoadTarget::NewGrid) {
        assert(std::all_of(grid.cells.begin(), grid.cells.end(), [&](const CellRecord& c) {
            const auto index = static_cast<std::size_t>(&c - grid.cells.data());
            return named[index] || inUse(grid, index) || c == CellRecord{};
        }));
        return {};
    }
    // Only cells holding something are written: most of a grid is empty already, and
    // reading its memory costs less than writing it (for pages never touched, far less).
    for (std::size_t index = 0; index < named.size(); ++index) {
        if (!named[index] && !inUse(grid, index) && !allBytesZero(grid.cells[index]))
            grid.cells[index] = CellRecord{};
    }
    return {};
}

void writeWorkFile(const TableGrid& grid, const ByteSink& sink)
{
    const int rows = std::clamp<int>(grid.rows, 0, GridSize);
    const int columns = std::clamp<int>(grid.columns, 0, GridSize);
    std::array<std::uint8_t, CellRecordSize> record;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            encodeCellRecord(grid.at(i, j), record);
            // A record always names the place it is written for: one naming another cell
            // would overwrite that cell when the file is read.
            writeInt16(record.data() + RecordRowOffset, static_cast<std::int16_t>(i));
            writeInt16(record.data() + RecordColumnOffset, static_cast<std::int16_t>(j));
            sink(record);
        }
    }
}

std::size_t workFileSize(const TableGrid& grid)
{
    const auto rows = static_cast<std::size_t>(std::clamp<int>(grid.rows, 0, GridSize));
    const auto columns = static_cast<std::size_t>(std::clamp<int>(grid.columns, 0, GridSize));
    return rows * columns * CellRecordSize;
}
