#pragma once

#include <string>
#include <vector>

// Runs a command-line command as the whole process: sets up what the command needs (nothing,
// or Qt's offscreen platform for painting, whatever the environment says about displays),
// runs it, and makes sure what it printed reached standard output. Gives the exit code.
int runHeadless(const char* programPath, const std::vector<std::string>& arguments);
