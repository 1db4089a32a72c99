#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>

// What the program says about the files it writes over, and about files it cannot use as
// they are, in the six languages of the catalogue. "%1" is the file's path.
enum class FileTargetText : int {
    NotWritten,         // the first line of a failed write; the reason follows
    NotRegularFile,     // a device, a pipe, a socket or a folder where a file was expected
    NotAWorkFile,       // a command refuses to write a table over a file that is not one
    SameAsSource,       // a command refuses to write over the file it reads
    ReplaceNotWorkFile, // the editor asks before saving a table over a file that is not one
};

// The text in the given language (Spanish for an unknown one) with "%1" replaced by path.
std::string fileTargetText(FileTargetText text, LanguageId language, std::string_view path);
// The same in the current language.
std::string fileTargetText(FileTargetText text, std::string_view path);
