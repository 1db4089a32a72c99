#pragma once

#include "platform/atomic_file.h"
#include "render/cut_export.h"

#include <string>

class MessageService;
struct EditorState;

// What the editor says after a cut export: for a saved picture the format written and the
// file, or the failure naming the file and why it could not be written (never the completion
// message then).
struct ExportOutcomeMessage {
    std::string text;
    std::string caption;
    bool failed = false;
};
ExportOutcomeMessage cutExportMessage(CutExportKind kind, const std::string& path,
                                      const FileWriteResult& result);

// The format a cut export to path writes, as users name it ("BMP", "JPEG", "PNG", "PDF").
std::string cutExportFormat(CutExportKind kind, const std::string& path);

// An export never replaces a work file: a target named like one (".qvtb" in any case) is
// refused, whether or not such a file exists, since a picture under that name could only
// be a slip of the hand.
bool isWorkFileName(const std::string& path);

// Paints and writes the cut export of the open table on the favourite background.
FileWriteResult exportCut(CutExportKind kind, const std::string& path, EditorState& state,
                          MessageService& messages);

// Runs a cut export of the open table to path and shows its outcome; true when the picture
// was written. A work-file name is refused with a message and nothing is painted.
bool runCutExport(CutExportKind kind, const std::string& path, EditorState& state,
                  MessageService& messages);
