#include "render/text_layout.h"

#include "document/cell_line_breaks.h"
#include "document/cell_record.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

std::u16string_view lineText(std::u16string_view text, TextLine line)
{
    return text.substr(static_cast<std::size_t>(line.begin), static_cast<std::size_t>(line.length));
}

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether the line's first character alone is wider than the area and no blank follows it.
// Then at most that character could count as fitting (a longer start is wider still), and
// with no blank after it to break at the split comes out as when nothing fits: the line moves
// down whole. Told from that one character, without shaping the rest of the line: huge
// letters never fit a cell, and shaping a line of mixed scripts loads a fallback face for
// every size of letter in the table.
bool firstCharacterOverflows(std::u16string_view s, int w, const TextMeasure& measure)
{
    // Only where a character can be wider than the area; elsewhere the fit decides at once.
    if (s.empty() || std::int64_t{measure.lineHeight()} * 4 <= w)
        return false;
    const std::size_t first = s.size() > 1 && isHighSurrogate(s[0]) && isLowSurrogate(s[1]) ? 2 : 1;
    if (s.size() > first && s[first] == Blank)
        return false;
    return measure.width(s.substr(0, first)) > w;
}

// Splits a line where the fit rule says: after the last blank among the characters that fit
// (or the blank just after them), never inside a word. The blank starts the rest.
std::pair<TextLine, TextLine> splitToFit(std::u16string_view text, TextLine line, int w,
                                         const TextMeasure& measure)
{
    const std::u16string_view s = lineText(text, line);
    if (firstCharacterOverflows(s, w, measure))
        return {TextLine{line.begin, 0}, line};
    const int n = measure.fitCount(s, w);
    if (n >= line.length)
        return {line, TextLine{line.begin + line.length, 0}};
    for (int i = n; i >= 1; --i) {
        if (s[static_cast<std::size_t>(i)] == Blank)
            return {TextLine{line.begin, i}, TextLine{line.begin + i, line.length - i}};
    }
    return {TextLine{line.begin, 0}, line};
}

TextLine withoutLeadingBlanks(std::u16string_view text, TextLine line)
{
    while (line.length > 0 && text[static_cast<std::size_t>(line.begin)] == Blank) {
        ++line.begin;
        --line.length;
    }
    return line;
}

int countBlanks(std::u16string_view s)
{
    return static_cast<int>(std::count(s.begin(), s.end(), Blank));
}

bool isHorizontal(int alignment)
{
    return alignment >= AlignLeft && alignment <= AlignJustified;
}

// The single-precision 0.8 the threshold has always been computed with: slightly above 0.8,
// so a line of exactly 80 % of the widest is not stretched.
constexpr double JustifyThreshold = static_cast<double>(0.8f);

// Right-aligned lines keep this far from the right end of the area.
constexpr int RightMargin = 3;

// Breaks the part of text that whole covers into a line table of its own.
LineTable breakParagraph(std::u16string_view text, TextLine whole, int w,
                         const TextMeasure& measure)
{
    LineTable lines;
    std::tie(lines[0], lines[1]) = splitToFit(text, whole, w, measure);
    // A line is broken again only while it is longer than the line above it, counted in
    // characters. So a short last line keeps its leading blank, and a word wider than the
    // area is pushed down line by line to the last one.
    for (int k = 1; k < LineTableSize - 1; ++k) {
        if (lines[k].length <= lines[k - 1].length)
            continue;
        auto [first, rest] = splitToFit(text, lines[k], w, measure);
        first = withoutLeadingBlanks(text, first);
        rest = withoutLeadingBlanks(text, rest);
        if (first.length == 0 && rest.begin == lines[k].begin && rest.length == lines[k].length) {
            // Nothing of the line fits and it comes out unchanged, so every later step would
            // only move it down by one: it ends on the last line.
            lines[k] = first;
            lines[LineTableSize - 1] = rest;
            break;
        }
        lines[k] = first;
        lines[k + 1] = rest;
    }
    return lines;
}

// The lines of a text as its line breaks separate them, each without its break.
std::vector<TextLine> paragraphsOf(std::u16string_view text)
{
    std::vector<TextLine> paragraphs;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = lineBreakLength(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        paragraphs.push_back(TextLine{static_cast<int>(begin), static_cast<int>(i - begin)});
        i += n;
        begin = i;
    }
    paragraphs.push_back(TextLine{static_cast<int>(begin), static_cast<int>(text.size() - begin)});
    return paragraphs;
}

} // namespace

int halveRoundingToEven(int n)
{
    const int floorHalf = n >= 0 ? n / 2 : -((-n + 1) / 2);
    if (n % 2 == 0)
        return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

LineTable breakCellText(std::u16string_view text, int w, const TextMeasure& measure)
{
    text = text.substr(0, MaxCellTextUnits);
    if (!hasLineBreak(text))
        return breakParagraph(text, TextLine{0, static_cast<int>(text.size())}, w, measure);
    // Each line of the text is broken on its own and starts on the row after the last one the
    // line above used; the rows past the table's hundredth are not drawn.
    LineTable lines;
    int row = 0;
    for (const TextLine& paragraph : paragraphsOf(text)) {
        if (row >= LineTableSize)
            break;
        const LineTable part = breakParagraph(text, paragraph, w, measure);
        int used = 1;
        for (int k = 0; k < LineTableSize; ++k)
            if (part[k].length > 0)
                used = k + 1;
        for (int k = 0; k < used && row + k < LineTableSize; ++k)
            lines[row + k] = part[k];
        row += used;
    }
    return lines;
}

CellTextPlan planCellText(std::u16string_view text, int alignment, int w, int h,
                          const TextMeasure& measure)
{
    CellTextPlan plan;
    plan.lineHeight = measure.lineHeight();
    text = text.substr(0, MaxCellTextUnits);
    if (text.empty())
        return plan;

    if (alignment == AlignVerticalTop || alignment == AlignVerticalCentred) {
        // Turned text is not broken to fit: each of its lines is one column, the next line to
        // the left of it (where the unturned text's next line would be), and the block of
        // columns is centred across the area. A text without breaks is one centred column.
        plan.vertical = true;
        std::vector<TextLine> columns = paragraphsOf(text);
        if (columns.size() > static_cast<std::size_t>(LineTableSize))
            columns.resize(static_cast<std::size_t>(LineTableSize));
        const int spread = (static_cast<int>(columns.size()) - 1) * plan.lineHeight;
        for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
            const TextLine column = columns[static_cast<std::size_t>(k)];
            if (column.length == 0)
                continue;
            const std::u16string_view s = lineText(text, column);
            const int tw = measure.width(s);
            const int th = measure.height(s);
            PlannedLine line{
                k, column.begin, column.length, th + w + spread - 2 * k * plan.lineHeight, 0, 0};
            line.doubledOffsetY = alignment == AlignVerticalCentred ? h - tw : 0;
            plan.lines.push_back(line);
        }
        return plan;
    }
    if (!isHorizontal(alignment))
        return plan;

    const LineTable lines = breakCellText(text, w, measure);
    std::array<int, LineTableSize> widths{};
    int maxWidth = 0;
    // Left-aligned lines start at the left edge whatever their width; measuring them would
    // shape lines that often lie far below the canvas.
    for (int k = 0; k < LineTableSize && alignment != AlignLeft; ++k) {
        if (lines[k].length == 0)
            continue;
        widths[k] = measure.width(lineText(text, lines[k]));
        maxWidth = std::max(maxWidth, widths[k]);
    }

    for (int k = 0; k < LineTableSize; ++k) {
        if (lines[k].length == 0)
            continue;
        PlannedLine line{k, lines[k].begin, lines[k].length, 0, 0, 0};
        const int lw = widths[k];
        switch (alignment) {
        case AlignRight:
            line.doubledOffsetX = 2 * (w - lw - RightMargin);
            break;
        case AlignCentred:
            line.doubledOffsetX = w - lw;
            break;
        case AlignJustified:
            if (lw < maxWidth && lw >= JustifyThreshold * maxWidth) {
                const int blanks = countBlanks(lineText(text, lines[k]));
                if (blanks > 0) {
                    line.justifyExtra = maxWidth - lw;
                    line.justifyBlanks = blanks;
                }
            }
            break;
        default:
            break;
        }
        plan.lines.push_back(line);
    }
    return plan;
}

PrintOp placeLine(const CellTextPlan& plan, const PlannedLine& line, int x, int y)
{
    PrintOp op;
    op.begin = line.begin;
    op.length = line.length;
    op.x = halveRoundingToEven(2 * x + line.doubledOffsetX);
    op.y = plan.vertical ? halveRoundingToEven(2 * y + line.doubledOffsetY)
                         : y + line.index * plan.lineHeight;
    op.justifyExtra = line.justifyExtra;
    op.justifyBlanks = line.justifyBlanks;
    return op;
}

std::vector<PrintOp> placeCellText(const CellTextPlan& plan, int x, int y)
{
    std::vector<PrintOp> ops;
    ops.reserve(plan.lines.size());
    for (const PlannedLine& line : plan.lines)
        ops.push_back(placeLine(plan, line, x, y));
    return ops;
}

std::vector<PrintOp> layoutCellText(std::u16string_view text, int alignment, int x, int y, int w,
                                    int h, const TextMeasure& measure)
{
    return placeCellText(planCellText(text, alignment, w, h, measure), x, y);
}
