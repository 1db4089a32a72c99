#include "document/chart_box_text.h"

#include "document/cell_record.h"
#include "document/text_encoding.h"

#include <algorithm>

namespace {

constexpr int Separation = 1;
constexpr int LineThickness = 1;
// Pixels kept free at the least between the text and each side of the box's text area, so
// that no letter touches the outline.
constexpr int LeastMargin = 4;
// The margin boxes had before they had room around their text: what a chart that fits no
// other way gets, so that every list imported before still fits its page.
constexpr int RaggedMargin = 2;

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The longest start of text that, followed by "…", is at most maxWidth wide.
std::u16string cutToWidth(std::u16string_view text, int maxWidth, const ChartTextMetrics& metrics)
{
    std::size_t low = 0;
    std::size_t high = text.size();
    std::u16string candidate;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        candidate.assign(text.substr(0, mid));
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

// The fewest text columns that hold width pixels of text, with the parity that makes the whole
// box (photo and text) an even number of columns wide.
int textColumnsFor(int width, int photo, int cellSize)
{
    int columns = photo % 2 == 0 ? 2 : 1;
    while (chartTextArea(columns, cellSize) < width)
        columns += 2;
    return columns;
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
        m.titleWidth = m.title.empty() ? 0 : metrics.width(m.title);
    }
    return measured;
}

int widestChartBox(const TableTemplate& t)
{
    return std::max(2, (t.columns / 3) & ~1);
}

namespace {

// The widest text the widest box holds with its margins.
int widestText(const TableTemplate& t)
{
    return chartTextArea(widestChartBox(t), t.cellSize) - 2 * LeastMargin;
}

} // namespace

ChartCuts chartCuts(const std::vector<MeasuredPerson>& people, const TableTemplate& t)
{
    const int maxText = widestText(t);
    ChartCuts cuts;
    for (const MeasuredPerson& m : people) {
        cuts.names += m.nameWidth > maxText ? 1 : 0;
        cuts.titles += m.titleWidth > maxText ? 1 : 0;
    }
    return cuts;
}

ChartBoxes chartBoxes(const ChartTree& tree, const std::vector<MeasuredPerson>& people,
                      const TableTemplate& t, const ChartTextMetrics& metrics,
                      ChartBoxSpacing spacing, bool withTexts)
{
    const std::size_t n = people.size();
    const int maxText = widestText(t);
    ChartBoxes boxes;
    boxes.sizes.resize(n);
    boxes.texts.resize(n);
    int deepest = 0;
    for (int d : tree.depth)
        deepest = std::max(deepest, d);
    std::vector<int> levelRows(static_cast<std::size_t>(deepest) + 1, 1);

    std::vector<std::u16string> names(n);
    std::vector<std::u16string> titles(n);
    std::vector<int> textWidth(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const MeasuredPerson& m = people[i];
        int nameWidth = m.nameWidth;
        int titleWidth = m.titleWidth;
        if (withTexts) {
            names[i] = m.name;
            titles[i] = m.title;
        }
        if (nameWidth > maxText) {
            boxes.warnings.push_back({tree.people[i].line, tree.people[i].name, false});
            nameWidth = maxText;
            if (withTexts)
                names[i] = cutToWidth(m.name, maxText, metrics);
        }
        if (titleWidth > maxText) {
            boxes.warnings.push_back({tree.people[i].line, tree.people[i].name, true});
            titleWidth = maxText;
            if (withTexts)
                titles[i] = cutToWidth(m.title, maxText, metrics);
        }
        textWidth[i] = std::max(nameWidth, titleWidth);

        const int lines = m.title.empty() ? 1 : 2;
        int rows = 1;
        while (chartTextArea(rows, t.cellSize) < lines * metrics.lineHeight)
            ++rows;
        auto& level = levelRows[static_cast<std::size_t>(tree.depth[i])];
        level = std::max(level, rows);
    }

    const int widest = widestChartBox(t);
    const int margin = spacing == ChartBoxSpacing::Roomy         ? t.cellSize
                       : spacing == ChartBoxSpacing::Comfortable ? t.cellSize / 2
                                                                 : LeastMargin;
    for (std::size_t i = 0; i < n; ++i) {
        ChartBoxSize& size = boxes.sizes[i];
        size.rows = levelRows[static_cast<std::size_t>(tree.depth[i])];
        // The photo's square is as high as the box; the text takes the columns after it, as
        // many as make the whole box an even number of columns wide.
        size.photo = tree.people[i].photo.empty() ? 0 : size.rows;
        const int least = spacing == ChartBoxSpacing::Ragged ? RaggedMargin : LeastMargin;
        int text = textColumnsFor(textWidth[i] + 2 * least, size.photo, t.cellSize);
        if (margin > LeastMargin) {
            // The room asked for on each side, as long as the box stays within the widest.
            const int roomy = textColumnsFor(textWidth[i] + 2 * margin, size.photo, t.cellSize);
            const int cap = size.photo % 2 == 0 ? widest : widest - 1;
            text = std::max(text, std::min(roomy, cap));
        }
        size.columns = size.photo + text;
    }
    if (spacing != ChartBoxSpacing::Ragged) {
        for (const auto& reports : tree.reports) {
            int columns = 0;
            for (int r : reports)
                columns = std::max(columns, boxes.sizes[static_cast<std::size_t>(r)].columns);
            for (int r : reports)
                boxes.sizes[static_cast<std::size_t>(r)].columns = columns;
        }
    }

    if (!withTexts)
        return boxes;
    for (std::size_t i = 0; i < n; ++i) {
        std::u16string text = std::move(names[i]);
        if (!titles[i].empty()) {
            text += ChartLineBreak;
            text += titles[i];
        }
        if (text.size() > MaxCellTextUnits) {
            std::size_t keep = MaxCellTextUnits;
            if (isLowSurrogate(text[keep]))
                --keep;
            text.resize(keep);
        }
        boxes.texts[i] = std::move(text);
    }
    return boxes;
}
