#pragma once

#include <QPolygonF>
#include <QRectF>

// The part of a convex polygon inside a rectangle, itself a convex polygon (empty when they do
// not meet). A line of the widest pen is a polygon tens of thousands of pixels across, and at
// a high scale most of it lies far beyond the device: cut to what can show, it costs the
// device's fill only what it shows, and vector output holds no coordinates far off the page.
QPolygonF clipConvexPolygon(const QPolygonF& polygon, const QRectF& rect);
