#pragma once

#include "document/chart_box_reading.h"
#include "document/chart_connector_nets.h"

#include <string>
#include <vector>

struct TableGrid;

// A box of a chart on the grid: a table cell that is no part of another, with the cells its
// merges cover, its rectangle on the canvas (x2 and y2 excluded) and its text in parts. A cell
// with a picture and no text right beside a box's left side, as high as the box, is the box's
// photo: the box then starts with it, and its text is in the cell at textColumn.
struct ChartBox {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    int textColumn = 0;
    int photoColumns = 0; // 0 when the box has no photo
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ChartBoxTextParts text;
    int manager = -1;      // the box a line comes down from, -1 for none
    bool joined = false;   // some connector line reaches the box
    bool fromSide = false; // its manager's line reaches it from the side, as in a list
};

// Boxes a line joins in a way that names no single manager: a line that reaches several
// boxes from the side or from below, a box that hangs from two managers, managers in a circle.
// Each keeps no manager.
struct ChartAmbiguity {
    std::vector<int> boxes;
};

// A chart read back from its boxes and lines, whoever drew them: a line that leaves the
// bottom of exactly one box makes that box the manager of every other box it reaches.
// Boxes are in reading order (rows, then columns); reports hold each manager's boxes from
// left to right and top to bottom, as the import places a list's reports.
struct ChartReading {
    std::vector<ChartBox> boxes;
    std::vector<std::vector<int>> reports;
    std::vector<int> tops;
    std::vector<ChartAmbiguity> ambiguities;
    ChartConnectorNets nets;
    std::vector<std::vector<int>> netBoxes; // the boxes each net reaches
};

ChartReading readChart(const TableGrid& grid, const ChartTextMetrics& metrics);
