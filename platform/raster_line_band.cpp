#include "platform/raster_line_band.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

QPolygonF lineBand(int x1, int y1, int x2, int y2, int penWidth)
{
    using Coord = std::int64_t;
    const Coord dx = Coord{x2} - x1;
    const Coord dy = Coord{y2} - y1;
    if (dx == 0 && dy == 0)
        return {};
    const int t = std::max(1, penWidth);
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Coord steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const Coord minorSpan = xMajor ? std::llabs(dy) : std::llabs(dx);
    const Coord majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const Coord minorDelta = xMajor ? dy : dx;
    const Coord minorStep = (minorDelta > 0) - (minorDelta < 0);
    const Coord majorStart = xMajor ? x1 : y1;
    const Coord minorStart = xMajor ? y1 : x1;
    // drawLine's run across the major axis, and where it starts against the line's centre.
    const Coord run =
        minorSpan == 0 ? t : std::llround(t * std::hypot(double(dx), double(dy)) / double(steps));
    const Coord half = run / 2;
    // The steps cover the pixels majorStart, majorStart + majorStep, ... (steps of them); the
    // run of step i starts at minorStart + minorStep * i * minorSpan / steps - half, rounded,
    // and i is the step whose pixel centre lies at that major coordinate.
    const double slope = double(minorStep) * double(minorSpan) / double(steps);
    const auto edge = [&](double major) {
        const double step = (major - 0.5 - double(majorStart)) * double(majorStep);
        return double(minorStart) + slope * step - double(half);
    };
    const double from = majorStep > 0 ? double(majorStart) : double(majorStart) - double(steps) + 1;
    const double to = from + double(steps);
    const double lowFrom = edge(from), lowTo = edge(to);
    const double width = double(run);
    const auto point = [&](double major, double minor) {
        return xMajor ? QPointF(major, minor) : QPointF(minor, major);
    };
    return QPolygonF({point(from, lowFrom), point(to, lowTo), point(to, lowTo + width),
                      point(from, lowFrom + width)});
}
