#pragma once

#include "document/chart_box_text.h"

#include <string>
#include <string_view>

// The parts of a box's text as the import writes it: the name on the first line, the title
// on the second, and whatever the user typed after the title, on a line of its own or not.
struct ChartBoxTextParts {
    std::u16string name;
    std::u16string title;
    std::u16string extra;
    bool extraOnItsOwnLine = false;
};

// Reads a box's text back into its parts. The import writes the title after a line break; a
// second break starts what the user added. Charts imported before boxes had line breaks padded
// the name or the title with no-break spaces instead, which mark where each ends; without
// either the name is the first line as the cell's layout breaks it in a box area pixels wide,
// and the title the rest.
ChartBoxTextParts splitChartBoxText(std::u16string_view text, int area,
                                    const ChartTextMetrics& metrics);
