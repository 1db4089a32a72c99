#pragma once

#include "document/chart_update.h"

#include <string>

// The change report of an update, one line per change ("\r\n" between lines), or "No
// changes." in the current language.
std::string chartChangeReportText(const ChartChangeReport& report);

// The items added by hand that the new chart needs the cells of, each with its cell counted
// from 1, separated by "; ".
std::string chartHandItemsText(const std::vector<ChartHandItem>& items);

// Why an update did nothing, in the current language; empty when it was applied.
std::string chartUpdateRefusalMessage(const ChartUpdateResult& result);
