#pragma once

#include <string>
#include <vector>

// Runs a command-line command as the whole process: sets up what the command needs (nothing,
// or Qt's offscreen platform for painting, whatever the environment says about displays),
// runs it, makes sure what it printed reached standard output, and ends the process with the
// command's exit code.
[[noreturn]] void runHeadless(const char* programPath, const std::vector<std::string>& arguments);
