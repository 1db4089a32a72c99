#include "document/chart_box_text.h"

#include "document/cell_record.h"
#include "document/text_encoding.h"

#include <algorithm>

namespace {

constexpr int Separation = 1;
constexpr int LineThickness = 1;
// Pixels kept free between the text and each side of the box outline.
constexpr int TextMargin = 2;

// The text area of a box n cells long, as the painter gives it to the cell text.
int textArea(int cells, int cellSize)
{
    return cells * (cellSize + Separation) - Separation - LineThickness;
}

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

// The title padded on both sides with k no-break spaces, which never break and keep it
// centred, as few as make the name and the title's first word too wide for one line; empty
// when no padding does that and still lets the title's own line fit.
std::u16string paddedTitle(const std::u16string& name, const std::u16string& title, int area,
                           const ChartTextMetrics& metrics)
{
    const std::u16string firstWord = title.substr(0, title.find(u' '));
    const int together = metrics.width(name + u" " + firstWord);
    if (together > area)
        return title;
    const int padWidth = std::max(1, metrics.width(std::u16string(1, NoBreakSpace)));
    for (std::size_t k = static_cast<std::size_t>((area - together) / padWidth) + 1;; ++k) {
        const std::u16string pad(k, NoBreakSpace);
        const std::u16string padded = pad + title + pad;
        if (name.size() + 1 + padded.size() > MaxCellTextUnits ||
            metrics.width(u" " + padded) > area)
            return {};
        if (metrics.width(name + u" " + pad + firstWord) > area)
            return padded;
    }
}

// The cell's layout breaks a line only at a blank and only where the line is too wide, so in
// a box wider than the name and the title's first word together the title would start on the
// name's line. Padding moves it to the second line; where the title's own blanks leave no
// room for that, they become no-break spaces too, so that the title counts as one word.
std::u16string secondLine(const std::u16string& name, const std::u16string& title, int area,
                          const ChartTextMetrics& metrics)
{
    std::u16string padded = paddedTitle(name, title, area, metrics);
    if (!padded.empty())
        return padded;
    std::u16string unbroken = title;
    std::replace(unbroken.begin(), unbroken.end(), u' ', NoBreakSpace);
    padded = paddedTitle(name, unbroken, area, metrics);
    return padded.empty() ? title : padded;
}

} // namespace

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
                      const TableTemplate& t, const ChartTextMetrics& metrics)
{
    const std::size_t n = people.size();
    const int maxText = textArea(widestChartBox(t), t.cellSize) - 2 * TextMargin;
    ChartBoxes boxes;
    boxes.sizes.resize(n);
    boxes.texts.resize(n);
    int deepest = 0;
    for (int d : tree.depth)
        deepest = std::max(deepest, d);
    std::vector<int> levelRows(static_cast<std::size_t>(deepest) + 1, 1);

    for (std::size_t i = 0; i < n; ++i) {
        const MeasuredPerson& m = people[i];
        std::u16string name = m.name;
        std::u16string title = m.title;
        int nameWidth = m.nameWidth;
        int titleWidth = m.titleWidth;
        if (nameWidth > maxText || titleWidth > maxText) {
            boxes.warnings.push_back({tree.people[i].line, tree.people[i].name});
            if (nameWidth > maxText) {
                name = cutToWidth(u"", m.name, maxText, metrics);
                nameWidth = metrics.width(name);
            }
            if (titleWidth > maxText) {
                title = cutToWidth(u" ", m.title, maxText, metrics);
                titleWidth = metrics.width(u" " + title);
            }
        }
        const int needed = std::max(nameWidth, titleWidth) + 2 * TextMargin;
        int columns = 2;
        while (textArea(columns, t.cellSize) < needed)
            columns += 2;
        boxes.sizes[i].columns = columns;

        const int lines = title.empty() ? 1 : 2;
        int rows = 1;
        while (textArea(rows, t.cellSize) < lines * metrics.lineHeight)
            ++rows;
        auto& level = levelRows[static_cast<std::size_t>(tree.depth[i])];
        level = std::max(level, rows);

        std::u16string text = name;
        if (!title.empty())
            text += u" " + secondLine(name, title, textArea(columns, t.cellSize), metrics);
        if (text.size() > MaxCellTextUnits)
            text.resize(MaxCellTextUnits);
        boxes.texts[i] = std::move(text);
    }
    for (std::size_t i = 0; i < n; ++i)
        boxes.sizes[i].rows = levelRows[static_cast<std::size_t>(tree.depth[i])];
    return boxes;
}
