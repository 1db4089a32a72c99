#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts of importing a chart from a list, in six languages. Placeholders in braces
// ({line}, {id}, {name}, {photo}, {names}, {people}, {boxes}, {template}, {file}, {count}) are
// filled in by importMessage.
enum class ImportText {
    MenuItem,
    SavedChart,
    ImportedChart,
    NameCut,
    TitleCut,
    EmptyFile,
    FileTooLarge,
    TooManyPeople,
    MissingNameColumn,
    UnclosedQuote,
    EmptyName,
    DuplicateId,
    ControlCharacterInId,
    UnknownManager,
    Cycle,
    OverIndented,
    UnevenIndent,
    DoesNotFit,
    Unreadable,
    ListFilter,
    OutlineFilter,
    AllFilesFilter,
    MoreWarnings,
    PhotoUnreadable,
};

std::string_view importText(ImportText text, LanguageId language);

// The text in the current language with its placeholders replaced.
std::string importMessage(ImportText text,
                          const std::vector<std::pair<std::string_view, std::string>>& values = {});

// The pattern with each {key} replaced by its value; an unknown key stays as it is.
std::string fillPlaceholders(std::string_view pattern,
                             const std::vector<std::pair<std::string_view, std::string>>& values);
