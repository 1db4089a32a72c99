#pragma once

#include "document/chart_box_text.h"
#include "document/chart_people.h"
#include "document/chart_photos.h"
#include "document/chart_template_choice.h"

#include <optional>
#include <string_view>
#include <vector>

struct TableGrid;
struct UndoStore;

enum class ChartListFormat { Csv, Outline };

// What an import did: on a refusal, the reason and nothing else (the grid and the undo store
// are untouched); otherwise the template chosen, the number of people, the names cut and the photos
// left out.
struct ChartImportResult {
    std::optional<ChartRefusal> refusal;
    std::vector<ChartWarning> warnings;
    TableTemplate tableTemplate{};
    int people = 0;
};

// Reads a list, checks it, lays it out and, when it fits, replaces the grid with the chart.
// Photos are found through photos; without it the list's photos are left out.
ChartImportResult importChart(std::string_view bytes, ChartListFormat format,
                              const ChartTemplateRequest& request, const ChartTextMetrics& metrics,
                              TableGrid& grid, UndoStore& undo,
                              const ChartPhotoSource& photos = {});
