#pragma once

#include "document/chart_import.h"

#include <cstdio>
#include <string>
#include <vector>

// The list format a file is read as: by its extension (.csv, .txt), otherwise a CSV when its
// first line names a "name" column, an outline when not.
ChartListFormat chartListFormat(const std::string& path, std::string_view bytes);

// cuadrivista --import-chart LIST OUT.qvtb [--template NAME]: reads the list, lays the chart
// out and saves it as a work file. The success message goes to out; warnings about shortened
// names and every refusal go to err, in the configured language. Nothing is written on a
// refusal. Gives the exit code (0 saved, 1 refused or failed); arguments start with the
// option itself.
int runImportChartCommand(const std::vector<std::string>& arguments, std::FILE* out,
                          std::FILE* err);
