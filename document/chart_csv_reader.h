#pragma once

#include "document/chart_people.h"

#include <string_view>

// Reads a CSV list with a header row (RFC 4180 quoting; UTF-8, or Windows-1252 when the bytes
// are not valid UTF-8). The columns id, name, manager, title, colour and photo are found by
// their header, in any order and any case; other columns are ignored.
ChartList readChartCsv(std::string_view bytes);
