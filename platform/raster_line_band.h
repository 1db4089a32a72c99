#pragma once

#include <QPolygonF>

// The pixels drawLine paints with a pen wider than one pixel form a band: at every step along
// the line's major axis a run of the pen's width (lengthened for a slanted line) across it,
// its ends cut square to that axis. This is the band as one polygon in canvas coordinates: a
// pixel whose centre lies inside is one drawLine paints, up to the rounding of the runs'
// positions. Drawn at a scale or on a vector device, it is the same line with smooth edges,
// the shape the canvas pixels enlarged would show. Empty for a line of no length.
QPolygonF lineBand(int x1, int y1, int x2, int y2, int penWidth);
