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
