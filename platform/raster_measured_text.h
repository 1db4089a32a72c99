#pragma once

#include "platform/raster_shaped_text.h"

#include <QFont>

#include <optional>
#include <string_view>

// The widths of a text's leading parts as shapedText gives them, read from Qt's shaping of
// the text without making glyph runs: a third of the cost, for the many texts that are only
// measured to find where a line breaks and never drawn whole (a cell's whole text, and what
// is left of it after each break).
//
// Only texts that shape to one glyph per unit in a single run of the font's own face, with
// nothing moved off its advance, are measured so: then the widths are the running sum of
// the glyph advances, exactly as the glyph runs place them. Anything else gives nullopt and
// is shaped in full. The result has no runs and is marked measuredOnly.
std::optional<ShapedText> measureWithoutRuns(const QFont& font, std::u16string_view text);
