#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>

// Messages of the command-line commands that the editor itself never shows, in the six
// languages of the catalogue.
enum class CommandLineText : int {
    WorkFileTarget,       // %1: the refused picture name
    SamePictureName,      // %1: the work file refused, %2: the one whose picture has the name
    UnknownPictureFormat, // %1: the format asked for
    NotAFolder,           // %1: the folder asked for
    OutputLost,           // %1: the system's error text
    SameFileAsTable,      // %1: the refused picture name
};

// The text in the given language (Spanish for an unknown one), with "%1" and "%2" replaced by
// first and second.
std::string commandLineText(CommandLineText text, LanguageId language, std::string_view first = {},
                            std::string_view second = {});
// The same in the current language.
std::string commandLineText(CommandLineText text, std::string_view first = {},
                            std::string_view second = {});
