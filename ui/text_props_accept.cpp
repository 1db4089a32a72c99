#include "ui/text_props_accept.h"

#include "render/numeric_text.h"

bool acceptTextProps(TextPropsState& state, std::u16string_view boxText)
{
    std::u16string text = flattenLineBreaks(boxText.substr(0, MaxCellTextUnits));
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
