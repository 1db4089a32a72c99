/*
 * Reads, checks and writes work files and turns their failures into messages. Loading and checking
 * share showReadFailure and showWrongFormat, so checkWorkFile refuses a file with the same message
 * loadWorkFile would show. Both cap the read at MaxWorkFileRecords records of the format's size.
 * Saving hands writeWorkFile to writeFileAtomically as the producer of the bytes. Each failure
 * shows one message, and the caller gets 0 or false.
 */
#include "app/work_file_commands.h"

#include "document/table_grid.h"
#include "document/undo_store.h"
#include "document/work_file.h"
#include "document/work_file_check.h"
#include "i18n/file_target_texts.h"
#include "i18n/message_catalog.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/message_service.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

void showFileError(MessageService& messages, int errorNumber)
{
    // std::strerror gives the system's text for the number. The caption is the fixed
    // ProgrammerCaption, not a translated one.
    messages.showMessage(fileErrorText(errorNumber, std::strerror(errorNumber)), ProgrammerCaption,
                         MessageButtons::Ok);
}

void showWrongFormat(MessageService& messages, WorkFileFormat format)
{
    std::string text(catalogText(CatalogTable::WrongFormatMsg));
    // The previous-version hint is added only when the current format was refused; a refusal in
    // the previous format shows the plain message.
    if (format == WorkFileFormat::Current) {
        text += "\r\n";
        text += catalogText(CatalogTable::PreviousVersionHint);
    }
    messages.showMessage(text, std::string(catalogText(CatalogTable::ProgrammerTitle)),
                         MessageButtons::Ok);
}

// A folder or a pipe opens but cannot be read as a file of records; the numbers are the
// ones the system gives for reading a folder and for positioning in a pipe.
int notRegularFileError(const std::string& path)
{
    std::error_code error;
    // The error_code form of is_directory does not throw. A path whose status cannot be read
    // counts as not a folder and gets ESPIPE.
    return std::filesystem::is_directory(path, error) ? EISDIR : ESPIPE;
}

// Shows the message for a file that could not be read; false when there is none to show.
bool showReadFailure(const std::string& path, FileReadError error, int systemError,
                     WorkFileFormat format, MessageService& messages)
{
    switch (error) {
    case FileReadError::None:
        return false;
    // A file over the cap is reported as the wrong format, not as a file error.
    case FileReadError::TooLarge:
        showWrongFormat(messages, format);
        break;
    case FileReadError::NotRegularFile:
        showFileError(messages, notRegularFileError(path));
        break;
    case FileReadError::NotFound:
    case FileReadError::ReadFailed:
        // When the reader gives no system number, EIO is shown so the message still carries one.
        showFileError(messages, systemError != 0 ? systemError : EIO);
        break;
    }
    return true;
}

int loadInFormat(const std::string& path, WorkFileFormat format, TableGrid& grid, UndoStore& undo,
                 MessageService& messages, LoadTarget target)
{
    // A file larger than the biggest table is refused unread, like any other file the
    // editor cannot have written.
    const FileReadResult file =
        readWholeFile(path, MaxWorkFileRecords * workFileRecordSize(format));
    // Returns 0 before the loader runs, so the loader never sees a file that failed to read.
    if (showReadFailure(path, file.error, file.systemError, format, messages))
        return 0;
    // A file read whole but refused by the loader gets the same wrong-format message as one too
    // large.
    if (!loadWorkFileBytes(file.bytes, format, grid, undo, target).accepted()) {
        showWrongFormat(messages, format);
        return 0;
    }
    return 1;
}

} // namespace

std::string fileErrorText(int errorNumber, const std::string& description)
{
    // The pieces give two blanks after the colon: number 2 with its text becomes "Err:  2 "
    // followed by that text.
    return "Err: " + std::string(" ") + std::to_string(errorNumber) + " " + description;
}

std::string fileWriteFailureText(const std::string& path, const FileWriteResult& result)
{
    // A target that is not a regular file is named as such, whatever error number came with it.
    const std::string reason = result.notRegularFile
                                   ? fileTargetText(FileTargetText::NotRegularFile, path)
                                   : fileErrorText(result.errorNumber, result.description);
    return fileTargetText(FileTargetText::NotWritten, path) + "\r\n" + reason;
}

bool workFileExists(const std::string& path)
{
    // status follows symbolic links and sets error when the target cannot be resolved, so a
    // missing file or a link to nothing counts as absent.
    std::error_code error;
    (void)std::filesystem::status(path, error);
    return !error;
}

bool saveWorkFile(const std::string& path, const TableGrid& grid, MessageService& messages)
{
    const FileWriteResult result =
        writeFileAtomically(path, [&grid](const FileByteSink& sink) { writeWorkFile(grid, sink); });
    // A failed write shows one message, and the same ok() is returned either way.
    if (!result.ok())
        messages.showMessage(fileWriteFailureText(path, result), ProgrammerCaption,
                             MessageButtons::Ok);
    return result.ok();
}

int loadWorkFile(const std::string& path, TableGrid& grid, UndoStore& undo,
                 MessageService& messages, LoadTarget target)
{
    return loadInFormat(path, WorkFileFormat::Current, grid, undo, messages, target);
}

int loadPreviousWorkFile(const std::string& path, TableGrid& grid, UndoStore& undo,
                         MessageService& messages, LoadTarget target)
{
    return loadInFormat(path, WorkFileFormat::Previous, grid, undo, messages, target);
}

int checkWorkFile(const std::string& path, bool previous, CellRecord& first,
                  MessageService& messages)
{
    const WorkFileFormat format = previous ? WorkFileFormat::Previous : WorkFileFormat::Current;
    const std::size_t recordSize = workFileRecordSize(format);
    // Whole records in every piece but the last, so that none is split between two.
    std::vector<std::uint8_t> buffer(48 * recordSize);
    // The check state builds up across pieces: checkWorkFileRecords sees each piece as it is read.
    // finishWorkFileCheck then judges the whole, using the bytes result readFileInPieces returns.
    WorkFileCheck check;
    check.format = format;
    const FilePiecesResult file = readFileInPieces(
        path, MaxWorkFileRecords * recordSize, buffer,
        [&check](std::span<const std::uint8_t> piece) { checkWorkFileRecords(check, piece); });
    if (showReadFailure(path, file.error, file.systemError, format, messages))
        return 0;
    if (!finishWorkFileCheck(check, file.bytes).accepted()) {
        showWrongFormat(messages, format);
        return 0;
    }
    // first is filled only when the check accepted and saw at least one record; otherwise it gets
    // a default CellRecord, so an empty file yields an empty record.
    first = check.refusal.accepted() && check.records > 0 ? check.first : CellRecord{};
    return 1;
}
