#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A line break in a cell's text is kept as one line feed, which counts as one of the text's
// 273 units and is saved in the work file like any other character. Texts that reach a cell
// from elsewhere may break their lines with CR LF or a lone CR; the painter starts a new line
// at each of those too.
constexpr char16_t CellLineBreak = u'\n';

// How many units the line break starting at index i takes: 2 for CR LF, 1 for a lone CR or
// LF, 0 where no break starts.
std::size_t lineBreakLength(std::u16string_view text, std::size_t i);

bool hasLineBreak(std::u16string_view text);

// The text with every CR LF, lone CR and Unicode line or paragraph separator (what text
// boxes put in for Enter and Shift+Enter) turned into one CellLineBreak.
std::u16string normaliseLineBreaks(std::u16string_view text);
