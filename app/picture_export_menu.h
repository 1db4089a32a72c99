#pragma once

#include <string>

class MessageService;
struct EditorState;

// The exports that say what they write: each chooser offers its own format and suffix.
enum class PictureExport { Png, Pdf, Svg };

// The scales the PNG export offers, as its choice lists them.
inline constexpr int PngExportScales[] = {1, 2, 3, 4};

// The chosen name with the format's suffix added when it lacks it; empty when cancelled.
std::string choosePictureExport(PictureExport format, EditorState& state, MessageService& messages);

// Asks for the file (and, for a PNG, the scale), paints the open table's cut and writes it,
// then says what was written; true when the picture was written.
bool runPictureExport(PictureExport format, EditorState& state, MessageService& messages);

// Prints the open table's cut on one A4 page at true size through the print dialog and its
// preview. Leaves the unsaved-changes state as it was.
void printTable(EditorState& state, MessageService& messages);

// name with suffix (".png") added unless it ends in it already, in any case.
std::string withSuffix(const std::string& name, const std::string& suffix);
