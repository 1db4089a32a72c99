#pragma once

#include "document/chart_box_text.h"
#include "document/chart_people.h"
#include "document/chart_photos.h"
#include "document/chart_template_choice.h"
#include "document/chart_tree.h"

#include <optional>
#include <string_view>
#include <vector>

struct TableGrid;
struct UndoStore;

enum class ChartListFormat { Csv, Outline };

// A list read and checked as a tree of people, with the warnings of the photos it left out;
// or the refusal of the reader or of the tree. The import and the update both start here.
struct LinkedChartList {
    std::optional<ChartRefusal> refusal;
    ChartTree tree;
    std::vector<ChartWarning> photoWarnings;
};
LinkedChartList readLinkedChartList(std::string_view bytes, ChartListFormat format,
                                    const ChartPhotoSource& photos);

// What an import did: on a refusal, the reason and nothing else (the grid and the undo store
// are untouched); otherwise the template chosen, the number of people, the names cut and the photos
// left out.
struct ChartImportResult {
    std::optional<ChartRefusal> refusal;
    std::vector<ChartWarning> warnings;
    TableTemplate tableTemplate{};
    ChartBoxSpacing spacing = ChartBoxSpacing::Roomy;
    int people = 0;
};

// Reads a list, checks it, lays it out and, when it fits, replaces the grid with the chart.
// Photos are found through photos; without it the list's photos are left out.
ChartImportResult importChart(std::string_view bytes, ChartListFormat format,
                              const ChartTemplateRequest& request, const ChartTextMetrics& metrics,
                              TableGrid& grid, UndoStore& undo,
                              const ChartPhotoSource& photos = {});
