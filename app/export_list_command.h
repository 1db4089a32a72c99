#pragma once

#include "document/chart_list_export.h"

#include <string>

class MainWindow;

// The last items of the Organization chart menu after the import: "Export chart as list…"
// and "Update chart from a list…", greyed while no table is open.
constexpr int ExportChartListItem = 3312;
constexpr int UpdateChartItem = 3313;

// The message naming every group of boxes joined ambiguously, cells counted from 1; empty
// when there is none.
std::string chartAmbiguityMessage(const ChartListExport& exported);

// Asks for the list's name with the save chooser and writes the open table's chart as a list.
void exportChartAsList(MainWindow& window);
