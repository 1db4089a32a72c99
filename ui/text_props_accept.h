#pragma once

#include "document/text_props_state.h"

#include <string_view>

// Accept in the text properties dialog: the box's text, its line breaks kept in the form a
// cell keeps them, cut to a cell's 273 units; a numeric text must pass the numeric check
// (which may normalise its decimal separator). On success the working style becomes the
// accepted one, the text is kept and accepted is set; on failure the state is left as it was
// and the dialog stays open.
bool acceptTextProps(TextPropsState& state, std::u16string_view boxText);
