#pragma once

#include "i18n/message_catalog.h"
#include "platform/settings_file.h"

#include <string>
#include <string_view>

// The settings the editor starts with: those of the file at path; with no file yet (a first
// start), the language of the system locale (localeName) when it is one of the six.
Settings startingSettings(const std::string& path, std::string_view localeName);

// The language the editor would speak, from the settings file and the system's locale.
LanguageId startingLanguage();
