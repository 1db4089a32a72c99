#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>

// The message of a start without the editor's module (a broken or partial installation):
// %1 the module's file name, %2 why it was not loaded (the folders looked in, or the
// system's error text). In the given language; Spanish for an unknown one.
std::string editorModuleMissingText(LanguageId language, std::string_view module,
                                    std::string_view reason);
