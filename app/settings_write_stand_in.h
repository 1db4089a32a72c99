#pragma once

// Stand-in until the settings writer lands in platform/settings_file: the same declaration,
// so that callers need no change when this header goes.
#include "platform/settings_file.h"

#include <string>

bool writeSettings(const std::string& path, const Settings& settings);
