#pragma once

#include "document/chart_box_text.h"

#include <string>
#include <string_view>

// The parts of a box's text as the import writes it: the name on the first line, the title
// on the second, and whatever the user typed after the title.
struct ChartBoxTextParts {
    std::u16string name;
    std::u16string title;
    std::u16string extra;
};

// Reads a box's text back into its parts. The no-break spaces the import pads a line with
// mark where the name and the title end; without them the name is the first line as the
// cell's layout breaks it in a box area pixels wide, and the title the rest.
ChartBoxTextParts splitChartBoxText(std::u16string_view text, int area,
                                    const ChartTextMetrics& metrics);
