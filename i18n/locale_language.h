#pragma once

#include "i18n/message_catalog.h"

#include <optional>
#include <string_view>

// The interface language of a system locale name ("de_DE.UTF-8", "pt_BR", "en"), when it is
// one of the six; none for any other ("C", "POSIX", "ja_JP", empty).
std::optional<LanguageId> languageOfLocale(std::string_view localeName);
