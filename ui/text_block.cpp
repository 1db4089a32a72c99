/*
 * Breaks a text into at most 100 lines at blanks and prints them one line height apart with the
 * chosen alignment. Lines are split first, then drawn in a second pass that knows the widest line,
 * which justification needs.
 */
#include "ui/text_block.h"

#include "document/cell_record.h"
#include "platform/raster.h"
#include "render/text_layout.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int BlockLines = 100;

struct Split {
    std::u16string first;
    std::u16string rest;
};

// The longest beginning that fits, taken back to just before its last blank when it is not
// the whole text; the rest starts at that blank.
Split splitAt(const RasterFont& font, const std::u16string& text, int width)
{
    // For a text of 8 units whose first 5 fit, with Blank at index 2, first is units 0 and 1 and
    // rest is units 2 to 7; with no Blank in the fitting part, first is empty and the whole text
    // moves on. An empty text comes back whole.
    const auto fits = static_cast<std::size_t>(std::max(0, fitCount(font, text, width)));
    if (fits >= text.size())
        return {text, {}};
    const auto blank = text.substr(0, fits).rfind(Blank);
    if (blank == std::u16string::npos)
        return {{}, text};
    return {text.substr(0, blank), text.substr(blank)};
}

void dropLeadingBlanks(std::u16string& s)
{
    // An all-blank string becomes empty.
    s.erase(0, s.find_first_not_of(Blank) == std::u16string::npos ? s.size()
                                                                  : s.find_first_not_of(Blank));
}

} // namespace

void drawTextBlock(Raster& target, std::u16string_view text, int alignment, int x0, int y0, int w,
                   const std::shared_ptr<const RasterFont>& font, int textColour)
{
    std::array<std::u16string, BlockLines> lines;
    Split first = splitAt(*font, std::u16string(text), w - 5);
    lines[0] = std::move(first.first);
    lines[1] = std::move(first.rest);
    for (int i = 1; i + 1 < BlockLines; ++i) {
        // A line no longer than the one above it is left whole, not split again.
        if (lines[i].size() <= lines[i - 1].size())
            continue;
        Split next = splitAt(*font, lines[i], w);
        lines[i] = std::move(next.first);
        lines[i + 1] = std::move(next.rest);
        dropLeadingBlanks(lines[i]);
        dropLeadingBlanks(lines[i + 1]);
    }

    selectFont(target, font);
    setTextColour(target, textColour);
    int widest = 0;
    for (int i = 0; i < BlockLines; ++i)
        widest = std::max(widest, measureText(*font, lines[i]).width);
    const int step = lineHeight(*font);
    for (int i = 0; i < BlockLines; ++i) {
        const int width = measureText(*font, lines[i]).width;
        const int y = y0 + i * step;
        int x = x0;
        if (alignment == AlignRight)
            x = x0 + w - width - 3;
        else if (alignment == AlignCentred)
            x = x0 + halveRoundingToEven(w - width);
        setTextPosition(target, x, y);
        // Only lines narrower than the widest but at least 80% of it are spread: with widest 100,
        // a width of 85 gets 15 pixels over its blanks, while 70 stays as it is.
        if (alignment == AlignJustified && width < widest && width >= 0.8 * widest) {
            const auto blanks = std::count(lines[i].begin(), lines[i].end(), Blank);
            if (blanks > 0)
                setJustification(target, widest - width, static_cast<int>(blanks));
        }
        // An empty line prints nothing but still takes its line height.
        if (!lines[i].empty())
            printLine(target, lines[i]);
    }
}
