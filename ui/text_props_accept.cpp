/*
 * Builds the text to keep from the box and commits it, with the working style, into state only
 * when a numeric text passes its check.
 */
#include "ui/text_props_accept.h"

#include "document/cell_line_breaks.h"
#include "render/numeric_text.h"

#include <algorithm>

bool acceptTextProps(TextPropsState& state, std::u16string_view boxText)
{
    std::u16string text = normaliseLineBreaks(boxText);
    text.resize(std::min(text.size(), MaxCellTextUnits));
    if (state.numericText == 1) {
        NumericTextCheck check = checkNumericText(text);
        if (!check.accepted)
            return false;
        text = std::move(check.normalised);
    }
    state.current = state.working;
    state.text = std::move(text);
    state.accepted = 1;
    return true;
}
