#pragma once

#include "platform/settings_file.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The headless commands of the executable, for scripting and batch use; each prints the
// messages the editor would show and gives the process's exit code (0 done, 1 refused or
// failed).

// What a command needs before it runs. Start-up is most of what a script pays per call, so
// the commands that only read and write work files get no Qt application at all, and only the
// painting ones get Qt's offscreen platform with its fonts.
enum class CommandNeeds { Nothing, Settings, Painting };

struct CommandContext {
    std::vector<std::string> arguments; // those after the option
    Settings settings;                  // read once, for the commands that need them
    std::FILE* out = nullptr;
    std::FILE* err = nullptr;
};

// One entry of the command table: the option, what it needs, what runs it, and its lines of
// --help (the first line starts with the option and its arguments).
struct CommandLineCommand {
    std::string_view option;
    CommandNeeds needs;
    int (*run)(const CommandContext& context);
    std::string_view help;
};

std::span<const CommandLineCommand> commandLineCommands();
const CommandLineCommand* findCommandLineCommand(std::string_view option);
bool isCommandLineOption(const std::string& firstArgument);

// True when the arguments are for the command line rather than the editor: a known option,
// or a first argument that starts with "-" while no file of the name the editor would open
// exists (a mistyped option is a usage error, never a work file to open).
bool wantsCommandLine(const std::vector<std::string>& arguments);

// Runs the command the first argument names; the caller has set up what it needs.
int runCommandLine(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

// The text of --help, built from the command table.
std::string commandLineUsage();

// Without an option, the whole argument list is one work file: joined by blanks, every
// double quote removed, at most 255 characters, so a path with blanks arrives whole whether
// or not it was quoted.
std::string workFileFromArguments(const std::vector<std::string>& arguments);
