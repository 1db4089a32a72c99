#pragma once

#include "document/chart_people.h"

#include <string_view>

// Reads an indented outline: one person a line, the level given by leading tabs or a
// consistent number of spaces, an optional title after " - ". Each person's manager is the
// nearest line above it one level up.
ChartList readChartOutline(std::string_view bytes);
