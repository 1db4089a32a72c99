#include "platform/raster_shape_clip.h"

#include <functional>

namespace {
// Keeps the part of the closed polygon where inside() holds, cutting its edges where they
// cross the boundary given by the crossing point of an edge.
QPolygonF clipAgainst(const QPolygonF& polygon, const std::function<bool(QPointF)>& inside,
                      const std::function<QPointF(QPointF, QPointF)>& crossing)
{
    QPolygonF kept;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn)
            kept.push_back(a);
        if (aIn != bIn)
            kept.push_back(crossing(a, b));
    }
    return kept;
}

// Where the edge from a to b crosses the line y = at (horizontal) or x = at.
QPointF crossingAt(QPointF a, QPointF b, double at, bool horizontal)
{
    if (horizontal) {
        const double f = (at - a.y()) / (b.y() - a.y());
        return {a.x() + (b.x() - a.x()) * f, at};
    }
    const double f = (at - a.x()) / (b.x() - a.x());
    return {at, a.y() + (b.y() - a.y()) * f};
}
} // namespace

QPolygonF clipConvexPolygon(const QPolygonF& polygon, const QRectF& rect)
{
    if (polygon.size() < 3 || rect.isEmpty())
        return {};
    const double left = rect.left(), right = rect.right();
    const double top = rect.top(), bottom = rect.bottom();
    QPolygonF p = polygon;
    p = clipAgainst(
        p, [&](QPointF q) { return q.x() >= left; },
        [&](QPointF a, QPointF b) { return crossingAt(a, b, left, false); });
    p = clipAgainst(
        p, [&](QPointF q) { return q.x() <= right; },
        [&](QPointF a, QPointF b) { return crossingAt(a, b, right, false); });
    p = clipAgainst(
        p, [&](QPointF q) { return q.y() >= top; },
        [&](QPointF a, QPointF b) { return crossingAt(a, b, top, true); });
    p = clipAgainst(
        p, [&](QPointF q) { return q.y() <= bottom; },
        [&](QPointF a, QPointF b) { return crossingAt(a, b, bottom, true); });
    return p.size() < 3 ? QPolygonF() : p;
}
