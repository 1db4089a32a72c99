#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts of exporting a chart as a list and of updating a chart from a list, in six
// languages. Placeholders in braces are filled in by chartListMessage.
enum class ChartListText {
    ExportMenuItem,
    UpdateMenuItem,
    ExportedList,
    NobodyToExport,
    Ambiguous,
    Cell,
    UpdatedChart,
    DryRun,
    Joined,
    Left,
    Moved,
    TitleChanged,
    Removed,
    NoChanges,
    InTheWay,
    InTheWayQuestion,
    HandBox,
    HandEmptyBox,
    HandLine,
    NoTemplate,
    TopOfChart,
    NoUndoAcrossTemplate,
    ListTargetIsWorkFile,
};

std::string_view chartListText(ChartListText text, LanguageId language);

// The text in the current language with its placeholders replaced.
std::string
chartListMessage(ChartListText text,
                 const std::vector<std::pair<std::string_view, std::string>>& values = {});
