#pragma once

#include "document/table_grid.h"

#include <vector>

// One connector line as the painter draws it, in canvas pixels (x2 and y2 excluded), with
// the free cell whose record holds it.
struct ChartConnector {
    int row = 0;
    int column = 0;
    bool vertical = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The drawn connector lines of the first rows x columns cells, and which of them touch one
// another (at a side or a corner), numbered from 0: lines with the same net are one line on
// the page.
struct ChartConnectorNets {
    std::vector<ChartConnector> lines;
    std::vector<int> net; // by line
    int count = 0;
};

ChartConnectorNets chartConnectorNets(const TableGrid& grid);

// The canvas the painter draws on, and the pixel grid the nets are found on; a line held
// outside it by a damaged file is cut to it.
constexpr int ChartCanvasPixels = 1122;
