#pragma once

#include "i18n/message_catalog.h"

#include <string>

// The status bar's messages while a box's text is typed in place, in the six languages.
enum class TypingText : int {
    // How to start a new line, keep the text and cancel.
    EditingHint,
    // The box shows its text as a formatted number and the typed text is not one.
    NotANumber,
};

// The text in the given language (Spanish for an unknown one).
std::string typingText(TypingText text, LanguageId language);
// The same in the current language.
std::string typingText(TypingText text);
