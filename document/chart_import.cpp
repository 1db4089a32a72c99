/*
 * Runs an import from bytes to a finished table. The list is read as CSV or as an outline, photos
 * are resolved, and the people are linked into a tree. The tree is then measured and fitted to a
 * template, and only after that is the grid written. A refusal from any step is passed back at
 * once.
 */
#include "document/chart_import.h"

#include "document/chart_csv_reader.h"
#include "document/chart_grid_builder.h"
#include "document/chart_outline_reader.h"
#include "document/chart_tree.h"

#include <algorithm>

LinkedChartList readLinkedChartList(std::string_view bytes, ChartListFormat format,
                                    const ChartPhotoSource& photos)
{
    LinkedChartList result;
    // Any format other than Csv is read as an outline.
    ChartList list = format == ChartListFormat::Csv ? readChartCsv(bytes) : readChartOutline(bytes);
    if (list.refusal) {
        result.refusal = std::move(list.refusal);
        return result;
    }
    // Photos are resolved on the flat list, before it is moved into the tree builder.
    result.photoWarnings = resolveChartPhotos(list.people, photos);
    ChartTreeResult linked = buildChartTree(std::move(list.people));
    if (linked.refusal) {
        result.refusal = std::move(linked.refusal);
        return result;
    }
    result.tree = std::move(linked.tree);
    return result;
}

ChartImportResult importChart(std::string_view bytes, ChartListFormat format,
                              const ChartTemplateRequest& request, const ChartTextMetrics& metrics,
                              TableGrid& grid, UndoStore& undo, const ChartPhotoSource& photos)
{
    ChartImportResult result;
    LinkedChartList linked = readLinkedChartList(bytes, format, photos);
    if (linked.refusal) {
        result.refusal = std::move(linked.refusal);
        return result;
    }
    const ChartTree& tree = linked.tree;
    const std::vector<MeasuredPerson> measured = measurePeople(tree, metrics);
    ChartFitResult chosen = chooseChartTemplate(tree, measured, request, metrics);
    if (!chosen.fit) {
        result.refusal = std::move(chosen.refusal);
        return result;
    }
    // Each earlier refusal returns before this call, so a failed import leaves the grid and undo
    // store untouched.
    buildChartGrid(grid, undo, tree, *chosen.fit);
    result.warnings = std::move(linked.photoWarnings);
    result.warnings.insert(result.warnings.end(), chosen.fit->boxes.warnings.begin(),
                           chosen.fit->boxes.warnings.end());
    // Photo warnings come first and box warnings after. The stable sort orders them by line and
    // keeps that order among warnings of the same line.
    std::stable_sort(result.warnings.begin(), result.warnings.end(),
                     [](const ChartWarning& a, const ChartWarning& b) { return a.line < b.line; });
    result.tableTemplate = chosen.fit->tableTemplate;
    result.spacing = chosen.fit->spacing;
    result.people = static_cast<int>(tree.people.size());
    return result;
}
