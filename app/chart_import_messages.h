#pragma once

#include "document/chart_people.h"
#include "document/table_template.h"

#include <string>

// A template as the New menu names it, in the current language ("Horizontal 16 pixels").
std::string chartTemplateName(const TableTemplate& tableTemplate);

// The message for a refused list, in the current language.
std::string chartRefusalMessage(const ChartRefusal& refusal);

// The message for a name or title cut to the widest box.
std::string chartWarningMessage(const ChartWarning& warning);

struct FileReadResult;
// A list that could not be read: the file named, then why (the system's reason, or that it
// is not a regular file).
std::string unreadableListMessage(const std::string& path, const FileReadResult& file);
