/*
 * Turns a chart read from the grid back into a CSV list the import reads. chartListCsv walks the
 * chart depth first from its tops and numbers the named boxes in the order they are written.
 * chartListFor calls it once or twice and keeps the first order whose import into a scratch grid
 * puts every box where the chart has it. exportChartList reads the chart, picks the list, and adds
 * the count of named boxes and the cells of each ambiguous join.
 */
#include "document/chart_list_export.h"

#include "document/chart_grid_builder.h"
#include "document/chart_photos.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"

#include "document/chart_import.h"
#include "document/undo_store.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

std::string csvField(const std::string& text)
{
    // A field is quoted when it holds a comma, a quote or a line break, or has a blank or tab at
    // either end; inside the quotes each quote is doubled, so He said "hi" becomes "He said
    // ""hi""".
    const bool quoted = text.find_first_of(",\"\r\n") != std::string::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                                           text.front() == '\t' || text.back() == '\t'));
    if (!quoted)
        return text;
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

std::string colourText(Colour colour)
{
    // Seven characters and the terminator fill the buffer: red 255, green 128, blue 0 gives
    // #FF8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(colour), greenOf(colour),
                  blueOf(colour));
    return text;
}

bool samePlaces(const ChartReading& a, const ChartReading& b)
{
    // Only the position and size of each box are compared, pair by pair in index order; texts and
    // colours may differ.
    if (a.boxes.size() != b.boxes.size())
        return false;
    for (std::size_t i = 0; i < a.boxes.size(); ++i) {
        const ChartBox& p = a.boxes[i];
        const ChartBox& q = b.boxes[i];
        if (p.row != q.row || p.column != q.column || p.rows != q.rows || p.columns != q.columns)
            return false;
    }
    return true;
}

} // namespace

std::string chartListCsv(const TableGrid& grid, const ChartReading& chart, ChartListOrder order)
{
    const auto master = [&](int b) -> const CellRecord& {
        const ChartBox& box = chart.boxes[static_cast<std::size_t>(b)];
        return grid.at(box.row, box.textColumn);
    };
    // A box's photo is the picture in its photo cell, or else one placed on the box itself.
    const auto photoOf = [&](int b) {
        const ChartBox& box = chart.boxes[static_cast<std::size_t>(b)];
        const CellRecord& cell =
            grid.at(box.row, box.photoColumns > 0 ? box.column : box.textColumn);
        // Drops the bar and the background colour after the path.
        return chartPicturePath(readText(cell.picture));
    };
    bool photos = false;
    for (std::size_t b = 0; b < chart.boxes.size(); ++b)
        photos = photos || !photoOf(static_cast<int>(b)).empty();

    // The photo column is written only when at least one box has a picture.
    std::string csv =
        photos ? "id,name,manager,title,colour,photo\n" : "id,name,manager,title,colour\n";
    // A box without a name cannot be a person of a list; those under it stand at the top.
    struct Walk {
        int box;
        int managerId;
        int depth;
    };
    std::vector<Walk> stack;
    // The tops are pushed in reverse so that the first top is popped and written first; reports
    // are pushed the same way further down.
    for (auto it = chart.tops.rbegin(); it != chart.tops.rend(); ++it)
        stack.push_back({*it, 0, 0});
    int nextId = 0;
    while (!stack.empty()) {
        const Walk w = stack.back();
        stack.pop_back();
        const ChartBox& box = chart.boxes[static_cast<std::size_t>(w.box)];
        // Id 0 marks a box without a name; its reports are written with an empty manager and start
        // again at depth 0, which chooses the level colour they are compared against.
        int id = 0;
        if (!box.text.name.empty()) {
            id = ++nextId;
            const CellRecord& cell = master(w.box);
            const Colour back = cell.backColour;
            // The colour stays empty when the background is negative or equals the level colour
            // for this depth.
            csv +=
                std::to_string(id) + "," + csvField(utf16ToUtf8(box.text.name)) + "," +
                (w.managerId == 0 ? std::string() : std::to_string(w.managerId)) + "," +
                csvField(utf16ToUtf8(box.text.title)) + "," +
                (back >= 0 && back != chartLevelColour(w.depth) ? colourText(back) : std::string());
            if (photos)
                csv += "," + csvField(photoOf(w.box));
            csv += "\n";
        }
        std::vector<int> reports = chart.reports[static_cast<std::size_t>(w.box)];
        if (order == ChartListOrder::ListsLast)
            std::stable_partition(reports.begin(), reports.end(), [&chart](int r) {
                return !chart.boxes[static_cast<std::size_t>(r)].fromSide;
            });
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            stack.push_back({*it, id, id == 0 ? 0 : w.depth + 1});
    }
    return csv;
}

std::string chartListFor(const TableGrid& grid, const ChartReading& chart,
                         const ChartTextMetrics& metrics)
{
    const std::string asPlaced = chartListCsv(grid, chart, ChartListOrder::AsPlaced);
    bool lists = false;
    for (const ChartBox& box : chart.boxes)
        lists = lists || box.fromSide;
    if (!lists)
        return asPlaced;
    auto again = std::make_unique<TableGrid>();
    for (const ChartListOrder order : {ChartListOrder::AsPlaced, ChartListOrder::ListsLast}) {
        const std::string csv =
            order == ChartListOrder::AsPlaced ? asPlaced : chartListCsv(grid, chart, order);
        UndoStore undo;
        // Each trial imports into the same scratch grid with a fresh undo store, the default
        // template request and no photo source; the first order that imports with the same places
        // wins, and otherwise the as-placed list is returned.
        if (!importChart(csv, ChartListFormat::Csv, {}, metrics, *again, undo).refusal &&
            samePlaces(readChart(*again, metrics), chart))
            return csv;
    }
    return asPlaced;
}

ChartListExport exportChartList(const TableGrid& grid, const ChartTextMetrics& metrics)
{
    const ChartReading chart = readChart(grid, metrics);
    ChartListExport result;
    result.csv = chartListFor(grid, chart, metrics);
    result.people = 0;
    for (const ChartBox& box : chart.boxes)
        result.people += box.text.name.empty() ? 0 : 1;
    for (const ChartAmbiguity& a : chart.ambiguities) {
        auto& cells = result.ambiguousCells.emplace_back();
        for (int b : a.boxes)
            cells.push_back({chart.boxes[static_cast<std::size_t>(b)].row,
                             chart.boxes[static_cast<std::size_t>(b)].column});
    }
    return result;
}
