#pragma once

#include "document/chart_people.h"

#include <string_view>

// Reads an indented outline: one person a line, the level given by leading tabs or a
// consistent number of spaces, an optional title after " - " and an optional photo after a
// second " - " (Name - Title - photo.png) when what follows it names a picture file. Each person's
// manager is the nearest line above it one level up.
ChartList readChartOutline(std::string_view bytes);
