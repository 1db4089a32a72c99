#pragma once

#include "document/table_grid.h"
#include "document/undo_store.h"
#include "platform/raster.h"
#include "render/table_painter.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class MessageService;
struct Settings;

// Pieces shared by the command-line commands.

// Prints a message text (lines joined by "\r\n" as the message boxes want them) as lines.
void printLine(std::FILE* stream, const std::string& text);

// "cuadrivista: problem" and the usage text on err; gives the exit code 1.
int usageError(std::FILE* err, const std::string& problem);

// The arguments after the option: the paths in order, and whether --previous was given.
struct FileArguments {
    std::vector<std::string> paths;
    bool previous = false;
    // --scale N: the picture formats' scale, 1 to 8; a bad value is kept to be reported.
    int scale = 1;
    std::string badScale;
};
FileArguments splitArguments(const std::vector<std::string>& arguments);

// A table as a command holds it.
struct CommandTable {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    // True while no cell of the grid was ever written: a load then leaves the cells the
    // file does not name untouched. Whatever writes the grid clears it.
    bool gridNew = true;
};

// The table and the painting state of this process, made on first use. They are never torn
// down: the process ends right after its command (runHeadless leaves with _Exit), and the
// system reclaims their memory at once, where their destructors would walk every cache.
CommandTable& processTable();

// False, with the message Read file gives for a missing file, when nothing is at path.
bool workFileThere(const std::string& path, MessageService& errors);

// Loads a work file as the Read file commands do; false when it is missing or refused, the
// message already shown.
bool loadForCommand(CommandTable& table, const std::string& path, bool previous,
                    MessageService& errors);

// What painting needs, and only that: the painter's state and one canvas, its pixels
// undefined until a painting clears it. The editor's second raster, the screen buffer, has
// nobody to show it to here.
struct CommandPainting {
    PainterState painter;
    Raster canvas;
};
CommandPainting& processPainting(const Settings& settings);

// The file name without its folder, and without its extension.
std::string fileNameOf(const std::string& path);
std::string nameWithoutExtension(const std::string& path);

// The refusal of a picture target that would replace a work file: one named like a work
// file, or the very file the table is read from (workFile, empty when none). Empty when the
// target may be written.
std::string pictureTargetRefusal(const std::string& target, const std::string& workFile);
