#pragma once

#include "app/starting_settings.h"

#include <string>
#include <vector>

// The editor with its window: settings, catalogue language, picture codecs, then the main
// window with the work file the arguments name. Returns the process's exit code.
int runEditor(int argc, char** argv, const std::vector<std::string>& arguments);
