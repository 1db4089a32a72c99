#include "document/chart_box_text.h"

#include "document/cell_record.h"
#include "document/text_encoding.h"

#include <algorithm>

namespace {

constexpr int Separation = 1;
constexpr int LineThickness = 1;
// Pixels kept free between the text and each side of the box outline.
constexpr int TextMargin = 2;

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The longest start of text that, followed by "…", is at most maxWidth wide.
std::u16string cutToWidth(std::u16string_view prefix, std::u16string_view text, int maxWidth,
                          const ChartTextMetrics& metrics)
{
    std::size_t low = 0;
    std::size_t high = text.size();
    std::u16string candidate;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        candidate.clear();
        candidate += prefix;
        candidate.append(text.substr(0, mid));
        candidate.append(u"\u2026");
        if (metrics.width(candidate) <= maxWidth)
            low = mid;
        else
            high = mid - 1;
    }
    while (low > 0 && low < text.size() && isLowSurrogate(text[low]))
        --low;
    std::u16string cut(text.substr(0, low));
    while (!cut.empty() && cut.back() == u' ')
        cut.pop_back();
    return cut + u"\u2026";
}

constexpr char16_t NoBreakSpace = u'\u00A0';

std::u16string padded(const std::u16string& text, std::size_t k)
{
    const std::u16string pad(k, NoBreakSpace);
    return pad + text + pad;
}

// The text of a box with a title. The cell's layout breaks a line only at a blank and only
// where the line is too wide, so in a box wider than the name and the title's first word
// together the title would start on the name's line. The title, or where its own line would
// then be too wide the name, is padded on both sides with no-break spaces (which never break
// and keep it centred) until the two no longer fit on one line.
std::u16string twoLineText(const std::u16string& name, const std::u16string& title, int area,
                           const ChartTextMetrics& metrics)
{
    const std::u16string plain = name + u" " + title;
    const std::u16string firstWord = title.substr(0, title.find(u' '));
    const int together = metrics.width(name + u" " + firstWord);
    if (together > area)
        return plain;
    const int padWidth = std::max(1, metrics.width(std::u16string(1, NoBreakSpace)));
    const auto start = static_cast<std::size_t>(std::max(1, (area - together) / padWidth));

    // The title's line keeps the blank it was broken at, so it is measured with it.
    for (std::size_t k = start;; ++k) {
        const std::u16string candidate = name + u" " + padded(title, k);
        if (candidate.size() > MaxCellTextUnits ||
            metrics.width(std::u16string(u" ").append(padded(title, k))) > area)
            break;
        if (metrics.width(name + u" " + std::u16string(k, NoBreakSpace) + firstWord) > area)
            return candidate;
    }
    for (std::size_t k = std::max<std::size_t>(1, start / 2);; ++k) {
        const std::u16string first = padded(name, k);
        if (first.size() + 1 + title.size() > MaxCellTextUnits || metrics.width(first) > area)
            return plain;
        if (metrics.width(first + u" " + firstWord) > area)
            return first + u" " + title;
    }
}

} // namespace

int chartTextArea(int cells, int cellSize)
{
    return cells * (cellSize + Separation) - Separation - LineThickness;
}

std::vector<MeasuredPerson> measurePeople(const ChartTree& tree, const ChartTextMetrics& metrics)
{
    std::vector<MeasuredPerson> measured(tree.people.size());
    for (std::size_t i = 0; i < measured.size(); ++i) {
        MeasuredPerson& m = measured[i];
        // No box holds more than a cell's text, and measuring a whole long field would cost
        // far more than the rest of the import.
        m.name = utf8ToUtf16(tree.people[i].name);
        m.title = utf8ToUtf16(tree.people[i].title);
        for (std::u16string* text : {&m.name, &m.title}) {
            if (text->size() > MaxCellTextUnits) {
                std::size_t keep = MaxCellTextUnits;
                if (isLowSurrogate((*text)[keep]))
                    --keep;
                text->resize(keep);
            }
        }
        m.nameWidth = metrics.width(m.name);
        m.titleWidth = m.title.empty() ? 0 : metrics.width(u" " + m.title);
    }
    return measured;
}

int widestChartBox(const TableTemplate& t)
{
    return std::max(2, (t.columns / 3) & ~1);
}

ChartBoxes chartBoxes(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                      const TableTemplate& t, const ChartTextMetrics& metrics, bool withTexts)
{
    const std::size_t n = people.size();
    const int maxText = chartTextArea(widestChartBox(t), t.cellSize) - 2 * TextMargin;
    ChartBoxes boxes;
    boxes.sizes.resize(n);
    boxes.texts.resize(n);
    int deepest = 0;
    for (int d : tree.depth)
        deepest = std::max(deepest, d);
    std::vector<int> levelRows(static_cast<std::size_t>(deepest) + 1, 1);

    std::vector<std::u16string> names(n);
    std::vector<std::u16string> titles(n);
    std::vector<int> needed(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const MeasuredPerson& m = people[i];
        std::u16string name = m.name;
        std::u16string title = m.title;
        int nameWidth = m.nameWidth;
        int titleWidth = m.titleWidth;
        if (nameWidth > maxText || titleWidth > maxText) {
            if (nameWidth > maxText) {
                boxes.warnings.push_back({tree.people[i].line, tree.people[i].name, false});
                name = cutToWidth(u"", m.name, maxText, metrics);
                nameWidth = metrics.width(name);
            }
            if (titleWidth > maxText) {
                boxes.warnings.push_back({tree.people[i].line, tree.people[i].name, true});
                title = cutToWidth(u" ", m.title, maxText, metrics);
                titleWidth = metrics.width(u" " + title);
            }
        }
        needed[i] = std::max(nameWidth, titleWidth) + 2 * TextMargin;

        const int lines = title.empty() ? 1 : 2;
        int rows = 1;
        while (chartTextArea(rows, t.cellSize) < lines * metrics.lineHeight)
            ++rows;
        auto& level = levelRows[static_cast<std::size_t>(tree.depth[i])];
        level = std::max(level, rows);
        names[i] = std::move(name);
        titles[i] = std::move(title);
    }
    for (std::size_t i = 0; i < n; ++i) {
        ChartBoxSize& size = boxes.sizes[i];
        size.rows = levelRows[static_cast<std::size_t>(tree.depth[i])];
        // The photo's square is as high as the box; the text takes the columns after it, as
        // many as make the whole box an even number of columns wide.
        size.photo = tree.people[i].photo.empty() ? 0 : size.rows;
        int textColumns = size.photo % 2 == 0 ? 2 : 1;
        while (chartTextArea(textColumns, t.cellSize) < needed[i])
            textColumns += 2;
        size.columns = size.photo + textColumns;

        if (!withTexts)
            continue;
        std::u16string text =
            titles[i].empty()
                ? names[i]
                : twoLineText(names[i], titles[i], chartTextArea(textColumns, t.cellSize), metrics);
        if (text.size() > MaxCellTextUnits)
            text.resize(MaxCellTextUnits);
        boxes.texts[i] = std::move(text);
    }
    return boxes;
}
