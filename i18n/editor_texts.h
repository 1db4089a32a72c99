#pragma once

#include "i18n/message_catalog.h"

#include <string>

// Messages of the editor beyond the catalogue, in its six languages.
enum class EditorText : int {
    // Asked before New, Read file or an import replaces a table with unsaved changes.
    SaveBeforeReplacing,
};

// The text in the given language (Spanish for an unknown one).
std::string editorText(EditorText text, LanguageId language);
// The same in the current language.
std::string editorText(EditorText text);
