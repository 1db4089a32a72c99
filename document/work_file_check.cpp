/*
 * Checks a work file before any record is decoded into a grid. checkWorkFileLength refuses a file
 * that is not a whole number of records or holds more records than a table can have.
 * checkWorkFileRecords can be called on successive pieces of whole records. It keeps a running
 * count and the first refusal in a WorkFileCheck, checks the table size once on the first record,
 * and checks every record's cell index. finishWorkFileCheck combines the length verdict and the
 * record verdict. Offsets are written for the current layout and shifted down when a field lies
 * after the missing icon in the previous one.
 */
#include "document/work_file_check.h"

#include "document/le_bytes.h"

namespace {

// Fields checked before anything is decoded. The first 424 bytes are laid out the same in
// both formats; everything from the text on sits IconBytes earlier in the previous one.
constexpr std::size_t TableColumnsOffset = 1248;
constexpr std::size_t TableRowsOffset = 1250;
constexpr std::size_t IconBytes = CellOffset::text - CellOffset::icon;

// The previous record is exactly the current one without the icon. The cell index fields lie
// before the icon, so they are read at the same offset in both formats and never go through
// fieldOffset.
static_assert(PreviousRecordSize + IconBytes == CellRecordSize);
static_assert(RecordRowOffset + 2 <= CellOffset::icon &&
              RecordColumnOffset + 2 <= CellOffset::icon);

// An offset at or after the text start moves down by IconBytes in the previous format. An offset
// before it is returned unchanged.
std::size_t fieldOffset(std::size_t currentOffset, WorkFileFormat format)
{
    if (format == WorkFileFormat::Previous && currentOffset >= CellOffset::text)
        return currentOffset - IconBytes;
    return currentOffset;
}

// The result counts records from 1, so index 0 is reported as record 1.
WorkFileLoadResult refusal(WorkFileRefusal why, std::size_t recordIndex, std::size_t byteOffset)
{
    return WorkFileLoadResult{why, recordIndex + 1, byteOffset};
}

// The first record carries the table's size for the whole file.
WorkFileLoadResult checkTableSize(const std::uint8_t* first, WorkFileFormat format)
{
    // Columns are checked before rows, so a file with both out of range is refused at the columns
    // field. The first record starts the file, so the offset within it is also its offset in the
    // file.
    for (const std::size_t offset : {TableColumnsOffset, TableRowsOffset}) {
        const std::size_t at = fieldOffset(offset, format);
        const int value = readInt16(first + at);
        if (value < 1 || value > GridSize)
            return refusal(WorkFileRefusal::BadTableSize, 0, at);
    }
    return {};
}

} // namespace

void checkWorkFileRecords(WorkFileCheck& check, std::span<const std::uint8_t> records)
{
    const std::size_t size = workFileRecordSize(check.format);
    const std::size_t count = records.size() / size;
    // Only the first call that brings whole records decodes the first record and checks the table
    // size. A call with no whole records leaves check.records at 0.
    if (count > 0 && check.records == 0) {
        check.first =
            check.format == WorkFileFormat::Current
                ? decodeCellRecord(
                      std::span<const std::uint8_t, CellRecordSize>(records.data(), CellRecordSize))
                : decodePreviousCellRecord(std::span<const std::uint8_t, PreviousRecordSize>(
                      records.data(), PreviousRecordSize));
        check.refusal = checkTableSize(records.data(), check.format);
    }
    // Once a refusal is set, the loop stops. The count below still grows, so indexes stay
    // file-wide across pieces.
    for (std::size_t k = 0; k < count && check.refusal.accepted(); ++k) {
        const std::size_t index = check.records + k;
        const std::uint8_t* record = records.data() + k * size;
        for (const std::size_t at : {RecordRowOffset, RecordColumnOffset}) {
            const int value = readInt16(record + at);
            if (value < 0 || value >= GridSize) {
                // For the third record (index 2) with a bad column in the current format, the
                // result is record 3 at byte 2 * CellRecordSize + 16.
                check.refusal = refusal(WorkFileRefusal::BadCellIndex, index, index * size + at);
                break;
            }
        }
    }
    check.records += count;
}

WorkFileLoadResult checkWorkFileLength(std::size_t fileBytes, WorkFileFormat format)
{
    const std::size_t size = workFileRecordSize(format);
    const std::size_t count = fileBytes / size;
    // The partial record follows the whole ones. For example, 2500 bytes of 1071-byte records
    // gives count 2, so the refusal names record 3 at byte 2142.
    if (fileBytes % size != 0)
        return refusal(WorkFileRefusal::WrongLength, count, count * size);
    // The refusal names the first record past the limit, at the byte where it would start.
    if (count > MaxWorkFileRecords)
        return refusal(WorkFileRefusal::TooManyRecords, MaxWorkFileRecords,
                       MaxWorkFileRecords * size);
    return {};
}

WorkFileLoadResult finishWorkFileCheck(const WorkFileCheck& check, std::size_t fileBytes)
{
    // A length refusal takes precedence over any record refusal, as in the loader, which checks
    // the length before the records.
    if (const WorkFileLoadResult length = checkWorkFileLength(fileBytes, check.format);
        !length.accepted())
        return length;
    return check.refusal;
}
