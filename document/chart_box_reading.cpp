#include "document/chart_box_reading.h"

#include <vector>

namespace {

constexpr char16_t NoBreakSpace = u'\u00A0';

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && (isBlank(text.front()) || text.front() == NoBreakSpace))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == NoBreakSpace))
        text.remove_suffix(1);
    return text;
}

std::size_t skipPadding(std::u16string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == NoBreakSpace)
        ++at;
    return at;
}

// The title after its opening padding, up to its closing padding; what follows is the
// user's own.
void splitPaddedTitle(std::u16string_view rest, ChartBoxTextParts& parts)
{
    const std::size_t close = rest.find(NoBreakSpace);
    if (close == std::u16string_view::npos) {
        parts.title = trimmed(rest);
        return;
    }
    parts.title = trimmed(rest.substr(0, close));
    parts.extra = trimmed(rest.substr(skipPadding(rest, close)));
}

// The name before the first line break, the title on the next line, and the rest the user's.
ChartBoxTextParts splitAtBreaks(std::u16string_view text, std::size_t firstBreak)
{
    ChartBoxTextParts parts;
    parts.name = trimmed(text.substr(0, firstBreak));
    const std::u16string_view rest = text.substr(firstBreak + 1);
    const std::size_t secondBreak = rest.find(ChartLineBreak);
    parts.title = trimmed(rest.substr(0, secondBreak));
    if (secondBreak != std::u16string_view::npos) {
        parts.extra = trimmed(rest.substr(secondBreak + 1));
        parts.extraOnItsOwnLine = !parts.extra.empty();
    }
    return parts;
}

} // namespace

ChartBoxTextParts splitChartBoxText(std::u16string_view text, int area,
                                    const ChartTextMetrics& metrics)
{
    ChartBoxTextParts parts;
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // A break is the import's own mark unless the first line is padded the older way (a user
    // may have added a line to an older chart's box).
    const std::size_t lineBreak = text.find(ChartLineBreak);
    if (lineBreak != std::u16string_view::npos) {
        const std::u16string_view firstLine = text.substr(0, lineBreak);
        const bool padded =
            firstLine.find(std::u16string_view(u" \u00A0")) != std::u16string_view::npos ||
            (!firstLine.empty() && firstLine.front() == NoBreakSpace &&
             firstLine.find(std::u16string_view(u"\u00A0 ")) != std::u16string_view::npos);
        if (!padded)
            return splitAtBreaks(text, lineBreak);
    }
    if (!text.empty() && text.front() == NoBreakSpace) {
        // The name padded on both sides, then a blank and the title as it stands.
        const std::size_t start = skipPadding(text, 0);
        const std::size_t close = text.find(NoBreakSpace, start);
        parts.name = trimmed(text.substr(start, close - start));
        if (close != std::u16string_view::npos) {
            const std::u16string_view rest = trimmed(text.substr(skipPadding(text, close)));
            parts.title = rest;
        }
        return parts;
    }
    const std::size_t padded = text.find(std::u16string_view(u" \u00A0"));
    if (padded != std::u16string_view::npos) {
        parts.name = trimmed(text.substr(0, padded));
        splitPaddedTitle(text.substr(skipPadding(text, padded + 1)), parts);
        return parts;
    }
    // The name is as much of the text, word by word, as the first line holds. Widths grow
    // with the words, so the last blank that still fits is found by halving.
    if (text.find(u' ') == std::u16string_view::npos || metrics.width(text) <= area) {
        parts.name = trimmed(text);
        return parts;
    }
    std::vector<std::size_t> blanks;
    for (std::size_t at = text.find(u' '); at != std::u16string_view::npos;
         at = text.find(u' ', at + 1))
        blanks.push_back(at);
    std::size_t low = 0; // blanks[low] is the cut: the first blank, even when nothing fits
    std::size_t high = blanks.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (metrics.width(text.substr(0, blanks[mid])) <= area)
            low = mid;
        else
            high = mid - 1;
    }
    const std::size_t cut = blanks[low];
    parts.name = trimmed(text.substr(0, cut));
    parts.title = trimmed(text.substr(cut + 1));
    return parts;
}
