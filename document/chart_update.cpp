#include "document/chart_update.h"

#include "document/chart_grid_builder.h"
#include "document/chart_tree.h"
#include "document/chart_update_matching.h"
#include "document/table_grid.h"
#include "document/text_encoding.h"
#include "document/undo_store.h"

#include <algorithm>

namespace {

std::optional<TableTemplate> templateOf(const TableGrid& grid)
{
    for (const TableTemplate& t : TableTemplates)
        if (t.cellSize == grid.cellWidth && t.cellSize == grid.cellHeight && t.rows == grid.rows &&
            t.columns == grid.columns)
            return t;
    return std::nullopt;
}

// The cells a chart's item covers, one flag per cell of the grid.
using CellFlags = std::vector<bool>;

void mark(CellFlags& cells, int row, int column)
{
    if (insideGrid(row, column))
        cells[static_cast<std::size_t>(row) * GridSize + column] = true;
}

// A line covers the cell holding it and every cell it runs along.
void markLine(CellFlags& cells, const TableGrid& grid, const ChartConnector& line)
{
    mark(cells, line.row, line.column);
    const int pitchX = std::max(1, grid.cellWidth + grid.separation);
    const int pitchY = std::max(1, grid.cellHeight + grid.separation);
    const int along =
        line.vertical ? (line.y2 - line.y1 - 1) / pitchY : (line.x2 - line.x1 - 1) / pitchX;
    for (int k = 1; k <= std::min(along, GridSize); ++k)
        mark(cells, line.row + (line.vertical ? k : 0), line.column + (line.vertical ? 0 : k));
}

void markBox(CellFlags& cells, const ChartBox& box)
{
    for (int r = box.row; r < box.row + box.rows; ++r)
        for (int c = box.column; c < box.column + box.columns; ++c)
            mark(cells, r, c);
}

bool overlaps(const CellFlags& a, const CellFlags& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] && b[i])
            return true;
    return false;
}

void copyLook(const CellRecord& from, CellRecord& to)
{
    to.backColour = from.backColour;
    to.textColour = from.textColour;
    to.fontName = from.fontName;
    to.fontSize = from.fontSize;
    to.bold = from.bold;
    to.italic = from.italic;
    to.underline = from.underline;
    to.strikeout = from.strikeout;
    to.leading = from.leading;
    to.picture = from.picture;
    to.icon = from.icon;
    to.alignment = from.alignment;
    to.numberFormat = from.numberFormat;
    to.numericText = from.numericText;
}

// The user's own text after a title that the box shows without padding: the new title
// followed by a blank opens the old one.
void separateUserText(ChartBoxTextParts& old, const std::u16string& newTitle)
{
    if (!old.extra.empty() || newTitle.empty() || old.title.size() <= newTitle.size() + 1 ||
        !old.title.starts_with(newTitle) || old.title[newTitle.size()] != u' ')
        return;
    old.extra = old.title.substr(newTitle.size() + 1);
    old.title = newTitle;
}

struct HandItems {
    std::vector<ChartHandItem> items;
    std::vector<CellFlags> cells;
};

} // namespace

ChartUpdateResult updateChart(const TableGrid& current, std::string_view bytes,
                              ChartListFormat format, const ChartTextMetrics& metrics, bool force,
                              TableGrid& updated, const ChartPhotoSource& photos)
{
    ChartUpdateResult result;
    const std::optional<TableTemplate> t = templateOf(current);
    if (!t) {
        result.noTemplate = true;
        return result;
    }
    LinkedChartList linked = readLinkedChartList(bytes, format, photos);
    if (linked.refusal) {
        result.refusal = std::move(linked.refusal);
        return result;
    }
    const ChartTree& tree = linked.tree;
    // The chart stays on its page while it fits there, so that what was added by hand keeps
    // its place; a chart grown too large for it takes the cells the import would give it.
    const std::vector<MeasuredPerson> measured = measurePeople(tree, metrics);
    ChartTemplateRequest request;
    request.forced = *t;
    ChartFitResult chosen = chooseChartTemplate(tree, measured, request, metrics);
    if (!chosen.fit) {
        request.forced.reset();
        request.vertical = t->vertical;
        chosen = chooseChartTemplate(tree, measured, request, metrics);
    }
    if (!chosen.fit) {
        result.refusal = std::move(chosen.refusal);
        return result;
    }
    const ChartFit& fit = *chosen.fit;
    UndoStore scratch;
    buildChartGrid(updated, scratch, tree, fit);
    const std::vector<ChartBoxPlacement> placed = placedChartBoxes(fit);
    result.warnings = std::move(linked.photoWarnings);
    result.warnings.insert(result.warnings.end(), fit.boxes.warnings.begin(),
                           fit.boxes.warnings.end());
    result.tableTemplate = fit.tableTemplate;
    result.templateChanged = fit.tableTemplate.commandId != t->commandId;
    result.people = static_cast<int>(tree.people.size());

    // Who is who: the old chart as its boxes and lines read, the new one as laid out.
    const ChartReading old = readChart(current, metrics);
    const std::size_t n = tree.people.size();
    std::vector<ChartBoxTextParts> shown(n);
    ChartMatchSide newSide;
    ChartMatchSide oldSide;
    for (std::size_t i = 0; i < n; ++i) {
        shown[i] = splitChartBoxText(fit.boxes.texts[i],
                                     chartTextArea(placed[i].columns, t->cellSize), metrics);
        newSide.names.push_back(shown[i].name);
        newSide.managers.push_back(tree.manager[i]);
    }
    for (const ChartBox& box : old.boxes) {
        oldSide.names.push_back(box.text.name);
        oldSide.managers.push_back(box.manager);
    }
    const std::vector<int> oldOf = matchChartPeople(oldSide, newSide);
    std::vector<int> newOf(old.boxes.size(), -1);
    for (std::size_t i = 0; i < n; ++i)
        if (oldOf[i] >= 0)
            newOf[static_cast<std::size_t>(oldOf[i])] = static_cast<int>(i);

    // A box is a person's when the list names it or a line joins it to the chart; the rest,
    // and the lines that reach no person, were added by hand.
    std::vector<bool> person(old.boxes.size(), false);
    HandItems hand;
    for (std::size_t b = 0; b < old.boxes.size(); ++b) {
        const ChartBox& box = old.boxes[b];
        person[b] = newOf[b] >= 0 || (box.joined && !box.text.name.empty());
        if (person[b])
            continue;
        hand.items.push_back({box.row, box.column, false,
                              utf16ToUtf8(box.text.name.empty() ? box.text.title : box.text.name)});
        CellFlags& cells = hand.cells.emplace_back(GridCells::Count, false);
        markBox(cells, box);
    }
    std::vector<bool> personNet(old.netBoxes.size(), false);
    for (std::size_t k = 0; k < old.netBoxes.size(); ++k)
        for (int b : old.netBoxes[k])
            personNet[k] = personNet[k] || person[static_cast<std::size_t>(b)];
    for (std::size_t i = 0; i < old.nets.lines.size(); ++i) {
        const ChartConnector& line = old.nets.lines[i];
        if (personNet[static_cast<std::size_t>(old.nets.net[i])])
            continue;
        hand.items.push_back({line.row, line.column, true, {}});
        CellFlags& cells = hand.cells.emplace_back(GridCells::Count, false);
        markLine(cells, current, line);
    }

    // The new chart's cells: its boxes, and its lines with the cells they run along.
    if (!hand.items.empty()) {
        CellFlags used(GridCells::Count, false);
        for (int r = 0; r < updated.rows; ++r)
            for (int c = 0; c < updated.columns; ++c)
                if (updated.at(r, c).inTable == 1)
                    mark(used, r, c);
        for (const ChartConnector& line : chartConnectorNets(updated).lines)
            markLine(used, updated, line);
        std::vector<bool> keep(hand.items.size(), true);
        for (std::size_t h = 0; h < hand.items.size(); ++h) {
            if (!result.templateChanged && !overlaps(hand.cells[h], used))
                continue;
            keep[h] = false;
            (force ? result.report.removed : result.inTheWay).push_back(hand.items[h]);
        }
        if (!result.inTheWay.empty())
            return result;
        for (std::size_t h = 0; h < hand.items.size(); ++h) {
            if (!keep[h])
                continue;
            for (std::size_t cell = 0; cell < GridCells::Count; ++cell) {
                if (!hand.cells[h][cell])
                    continue;
                const int r = static_cast<int>(cell / GridSize);
                const int c = static_cast<int>(cell % GridSize);
                // A kept line's record is the old cell as it was, line and all; a kept box's
                // cells are too.
                if (hand.items[h].line && (r != hand.items[h].row || c != hand.items[h].column))
                    continue;
                updated.at(r, c) = current.at(r, c);
            }
        }
    }

    // Everyone still in the list takes their box's look back.
    ChartChangeReport& report = result.report;
    for (std::size_t i = 0; i < n; ++i) {
        const int o = oldOf[i];
        if (o < 0) {
            report.joined.push_back(tree.people[i].name);
            continue;
        }
        const ChartBox& before = old.boxes[static_cast<std::size_t>(o)];
        ChartBoxTextParts oldParts = before.text;
        separateUserText(oldParts, shown[i].title);
        // The photo cell follows the list; the look is the text cell's.
        CellRecord& master = updated.at(placed[i].row, placed[i].column + placed[i].photo);
        copyLook(current.at(before.row, before.textColumn), master);
        if (!oldParts.extra.empty())
            assignCellText(master, fit.boxes.texts[i] +
                                       (oldParts.extraOnItsOwnLine ? ChartLineBreak : u' ') +
                                       oldParts.extra);
        const int newManager = tree.manager[i];
        const int oldManagerNow =
            before.manager < 0 ? -1 : newOf[static_cast<std::size_t>(before.manager)];
        if (newManager != oldManagerNow || (newManager < 0 && before.manager >= 0))
            report.moved.push_back(
                {tree.people[i].name,
                 before.manager < 0
                     ? std::string()
                     : utf16ToUtf8(old.boxes[static_cast<std::size_t>(before.manager)].text.name),
                 newManager < 0 ? std::string()
                                : tree.people[static_cast<std::size_t>(newManager)].name});
        if (oldParts.title != shown[i].title)
            report.retitled.push_back(
                {tree.people[i].name, utf16ToUtf8(oldParts.title), utf16ToUtf8(shown[i].title)});
    }
    for (std::size_t b = 0; b < old.boxes.size(); ++b)
        if (person[b] && newOf[b] < 0)
            report.left.push_back(utf16ToUtf8(old.boxes[b].text.name));

    // The table's own line and paper colours and line thickness stay as the user set them.
    if (current.lineThickness != updated.lineThickness ||
        current.lineColour != updated.lineColour || current.paperColour != updated.paperColour) {
        updated.lineThickness = current.lineThickness;
        updated.lineColour = current.lineColour;
        updated.paperColour = current.paperColour;
        for (int r = 0; r < updated.rows; ++r)
            for (int c = 0; c < updated.columns; ++c)
                copyTableValues(updated, updated.at(r, c));
    }
    return result;
}
