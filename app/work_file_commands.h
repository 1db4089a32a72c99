#pragma once

#include "document/work_file.h"
#include "platform/atomic_file.h"

#include <string>

class MessageService;
struct CellRecord;
struct TableGrid;
struct UndoStore;

// The caption of developer-level file errors, the same in every language.
inline constexpr const char* ProgrammerCaption = "Programador";

// "Err: " followed by the error number (after one blank), a blank and the system's text.
std::string fileErrorText(int errorNumber, const std::string& description);

// What a failed write says: the file that was not written, then why (the "Err: " text, or
// that something other than a regular file holds the path).
std::string fileWriteFailureText(const std::string& path, const FileWriteResult& result);

// True when the path's attributes can be read; a folder exists too. Shows nothing.
bool workFileExists(const std::string& path);

// Writes the table in use as a work file. A failure shows one message naming the file and
// the system's error (fileWriteFailureText) and leaves
// whatever file was at the path untouched. True when the file was written.
bool saveWorkFile(const std::string& path, const TableGrid& grid, MessageService& messages);

// Read a work file of the current or the previous format into the grid: 1 when the file was
// accepted, 0 when it was refused, the message already shown and the open table and its
// undo history unchanged. target as loadWorkFileBytes takes it.
int loadWorkFile(const std::string& path, TableGrid& grid, UndoStore& undo,
                 MessageService& messages, LoadTarget target = LoadTarget::AnyGrid);
int loadPreviousWorkFile(const std::string& path, TableGrid& grid, UndoStore& undo,
                         MessageService& messages, LoadTarget target = LoadTarget::AnyGrid);

// Checks a work file exactly as loadWorkFile (loadPreviousWorkFile when previous) would,
// without building a table: 1 when it would be accepted, the first record (which carries the
// table's size and spacing; an empty record for an empty file) in first; 0 when it would be
// refused, the same message shown.
int checkWorkFile(const std::string& path, bool previous, CellRecord& first,
                  MessageService& messages);
