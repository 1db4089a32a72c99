/*
 * Finds and rewrites line breaks in UTF-16 cell text: lineBreakLength measures one break at an
 * index, and normaliseLineBreaks uses it to turn every break form into CellLineBreak.
 */
#include "document/cell_line_breaks.h"

#include <algorithm>

std::size_t lineBreakLength(std::u16string_view text, std::size_t i)
{
    if (i >= text.size())
        return 0;
    if (text[i] == u'\n')
        return 1;
    if (text[i] != u'\r')
        return 0;
    return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
}

bool hasLineBreak(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c == u'\n' || c == u'\r'; });
}

std::u16string normaliseLineBreaks(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Checked first, so CR LF becomes a single break rather than two: "a\r\nb" gives "a\nb".
        if (const std::size_t n = lineBreakLength(text, i); n > 0) {
            out.push_back(CellLineBreak);
            i += n;
            continue;
        }
        const char16_t c = text[i++];
        out.push_back(c == u'\u2028' || c == u'\u2029' ? CellLineBreak : c);
    }
    return out;
}
