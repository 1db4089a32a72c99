#pragma once

#include "platform/settings_file.h"

#include <string>
#include <string_view>
#include <vector>

// The editor with its window: settings, catalogue language, picture codecs, then the main
// window with the work file the arguments name. Returns the process's exit code.
int runEditor(int argc, char** argv, const std::vector<std::string>& arguments);

// The settings the editor starts with: those of the file at path; with no file yet (a first
// start), the language of the system locale (localeName) when it is one of the six.
Settings startingSettings(const std::string& path, std::string_view localeName);
