#pragma once

#include <string>

class MessageService;
struct EditorState;

// The folder part of a path with its trailing '/', and the name part; both empty for an
// empty path.
std::string folderPart(const std::string& path);
std::string namePart(const std::string& path);

// The open or save chooser of work files: starts in the folder of currentWorkFile,
// proposes its name, and leaves the chosen path (empty when cancelled) in currentWorkFile
// and its folder in lastFolder.
void workFileDialog(EditorState& state, MessageService& messages, bool save);

// The save choosers of the two cut exports, with their proposals and lastFolder; the chosen
// path, or empty when cancelled.
std::string chooseJpegExport(EditorState& state, MessageService& messages);
std::string chooseBitmapExport(EditorState& state, MessageService& messages);
