#include "document/chart_import.h"

#include "document/chart_csv_reader.h"
#include "document/chart_grid_builder.h"
#include "document/chart_outline_reader.h"
#include "document/chart_tree.h"

ChartImportResult importChart(std::string_view bytes, ChartListFormat format,
                              const ChartTemplateRequest& request, const ChartTextMetrics& metrics,
                              TableGrid& grid, UndoStore& undo)
{
    ChartImportResult result;
    ChartList list = format == ChartListFormat::Csv ? readChartCsv(bytes) : readChartOutline(bytes);
    if (list.refusal) {
        result.refusal = std::move(list.refusal);
        return result;
    }
    ChartTreeResult linked = buildChartTree(std::move(list.people));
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
    buildChartGrid(grid, undo, tree, *chosen.fit);
    result.warnings = std::move(chosen.fit->boxes.warnings);
    result.tableTemplate = chosen.fit->tableTemplate;
    result.people = static_cast<int>(tree.people.size());
    return result;
}
