#pragma once

#include <string>
#include <vector>

// The editor lives in a module of its own, loaded only when it is wanted, so that the command
// line starts without the widget libraries. The module offers one C function with main's
// parameters that runs the editor and gives the process's exit code.
constexpr const char* EditorModuleEntry = "cuadrivista_run_editor";
using EditorModuleEntryFunction = int (*)(int argc, char** argv);

// Where the module is looked for, in order: beside the executable (a build tree), then in
// the folder an installation puts it in, relative to the executable's own folder.
std::vector<std::string> editorModulePlaces(const std::string& executablePath);

// Loads the module and runs the editor with main's arguments. A module that is missing or
// cannot be loaded gets a message on standard error in the user's language and exit code 1.
int startEditorModule(int argc, char** argv);
