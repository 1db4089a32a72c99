#pragma once

#include <string>

class MessageService;
struct EditorState;

// The open choosers of the picture and icon tools. Each starts in the folder of its
// remembered path, proposes that path's name, and remembers the chosen path, or nothing
// after a cancel. Returns the chosen path, empty when cancelled. The picture chooser shares
// its remembered path with the bitmap export; neither changes lastFolder.
std::string choosePicture(EditorState& state, MessageService& messages);
std::string chooseIcon(EditorState& state, MessageService& messages);
