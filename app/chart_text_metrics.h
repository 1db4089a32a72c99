#pragma once

#include "document/chart_box_text.h"

// Measures with the font a fresh table cell draws its text in, through the raster surface,
// so that imported names fit the boxes the painter draws. charsetCode is the Character set
// menu's choice.
ChartTextMetrics defaultCellTextMetrics(int charsetCode = 0);
