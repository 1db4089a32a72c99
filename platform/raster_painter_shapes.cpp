#include "platform/raster_painter_shapes.h"

#include "platform/raster_line_band.h"
#include "platform/raster_pixels.h"
#include "platform/raster_shape_clip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
using Coord = std::int64_t;

// Coordinates are brought within this margin of the drawn area: what lies beyond cannot show,
// and the device never sees a coordinate far beyond its page.
constexpr Coord Margin = 4;

struct Area {
    Coord left, top, right, bottom; // half-open

    Coord clampX(Coord x, Coord margin = Margin) const
    {
        return std::clamp(x, left - margin, right + margin);
    }
    Coord clampY(Coord y, Coord margin = Margin) const
    {
        return std::clamp(y, top - margin, bottom + margin);
    }
    QRectF rect(Coord x1, Coord y1, Coord x2, Coord y2) const
    {
        const Coord l = clampX(x1), t = clampY(y1), r = clampX(x2), b = clampY(y2);
        return QRectF(double(l), double(t), double(r - l), double(b - t));
    }
};

// The painter set up for shapes in canvas coordinates, limited to the area; restored when done.
class ShapePainter {
  public:
    ShapePainter(Raster& r, const QRect& area) : p_(rasterPainter(r))
    {
        if (!p_.isActive())
            return;
        p_.save();
        p_.setWorldTransform(QTransform());
        p_.setClipRect(area);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setOpacity(1.0);
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::NoBrush);
    }
    ~ShapePainter()
    {
        if (p_.isActive())
            p_.restore();
    }
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;
    bool active() const { return p_.isActive(); }
    QPainter& operator*() { return p_; }

  private:
    QPainter& p_;
};

QColor qColour(Colour c)
{
    return QColor::fromRgb(toQRgb(c));
}

// One period of the classic cross-hatch, the pixels x - y = 0 and x + y = 7 (mod 8) in the
// colour, the rest transparent, enlarged to side x side device pixels.
const QImage& hatchTile(Colour colour, int side)
{
    thread_local QImage tile;
    thread_local Colour tileColour = -1;
    if (tile.isNull() || tileColour != colour || tile.width() != side) {
        QImage period(8, 8, QImage::Format_ARGB32_Premultiplied);
        period.fill(Qt::transparent);
        for (int y = 0; y < 8; ++y) {
            period.setPixel(y, y, toQRgb(colour));
            period.setPixel(7 - y, y, toQRgb(colour));
        }
        tile = period.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        tileColour = colour;
    }
    return tile;
}

// The diagonal cross-hatch of the classic pixels over the visible part of the box: on a
// raster the pattern's own pixels enlarged, on a vector device lines through them one canvas
// pixel wide.
void hatch(QPainter& p, const Area& box, Colour colour, double scale, bool vector)
{
    if (box.left >= box.right || box.top >= box.bottom)
        return;
    const double side = 8 * scale;
    if (!vector && side == std::round(side) && side <= 64) {
        // The period drawn at the device's own size, so that the fill is a plain tiling; its
        // pattern is anchored at the canvas's origin, as the classic one is.
        QBrush brush(hatchTile(colour, int(side)));
        brush.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
        p.fillRect(QRectF(double(box.left), double(box.top), double(box.right - box.left),
                          double(box.bottom - box.top)),
                   brush);
        return;
    }
    QPen pen(qColour(colour), 1.0);
    pen.setCapStyle(Qt::SquareCap);
    p.save();
    p.setClipRect(QRectF(double(box.left), double(box.top), double(box.right - box.left),
                         double(box.bottom - box.top)),
                  Qt::IntersectClip);
    p.setPen(pen);
    const Coord height = box.bottom - box.top;
    // Falling lines: x = y + 8k, over the k that cross the box.
    const Coord firstFalling = box.left - box.bottom - 8;
    for (Coord d = firstFalling + (((-firstFalling) % 8) + 8) % 8; d < box.right - box.top;
         d += 8) {
        const double x = double(d + box.top) + 0.5;
        p.drawLine(QPointF(x, double(box.top) + 0.5),
                   QPointF(x + double(height), double(box.bottom) + 0.5));
    }
    // Rising lines: x + y = 7 + 8k.
    const Coord firstRising = box.left + box.top - 8;
    for (Coord s = firstRising + (((7 - firstRising) % 8) + 8) % 8; s < box.right + box.bottom;
         s += 8) {
        const double x = double(s - box.top) + 0.5;
        p.drawLine(QPointF(x, double(box.top) + 0.5),
                   QPointF(x - double(height), double(box.bottom) + 0.5));
    }
    p.restore();
}

void roundedBox(QPainter& p, const Area& area, Coord x1, Coord y1, Coord x2, Coord y2, int t,
                Colour outline, BoxFill fill, Colour fillColour, int radius, double scale,
                bool vector)
{
    // Far corners are moved outside the area by more than their rounding, so that what shows
    // keeps its shape.
    const Coord margin = Margin + radius + t;
    const auto rounded = [&](Coord l, Coord tp, Coord r, Coord b, double rad) {
        QPainterPath path;
        const double left = double(area.clampX(l, margin)), top = double(area.clampY(tp, margin));
        const double right = double(area.clampX(r, margin)),
                     bottom = double(area.clampY(b, margin));
        if (right > left && bottom > top) {
            rad = std::min({rad, (right - left) / 2, (bottom - top) / 2});
            path.addRoundedRect(QRectF(left, top, right - left, bottom - top), rad, rad);
        }
        return path;
    };
    if (fill == BoxFill::Solid)
        p.fillPath(rounded(x1, y1, x2, y2, radius), qColour(fillColour));
    else if (fill == BoxFill::CrossHatch)
        hatch(p, {x1, y1, x2, y2}, fillColour, scale, vector);
    const Coord ox1 = x1 - t / 2, oy1 = y1 - t / 2;
    const Coord ox2 = x2 - 1 - t / 2 + t, oy2 = y2 - 1 - t / 2 + t;
    const double outerRadius = radius + t / 2;
    QPainterPath ring = rounded(ox1, oy1, ox2, oy2, outerRadius);
    ring.addPath(rounded(ox1 + t, oy1 + t, ox2 - t, oy2 - t, std::max(0.0, outerRadius - t)));
    ring.setFillRule(Qt::OddEvenFill);
    p.fillPath(ring, qColour(outline));
}

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it lies inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                         rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const QPointF start = a;
    a = start + QPointF(dx * t0, dy * t0);
    b = start + QPointF(dx * t1, dy * t1);
    return true;
}
} // namespace

void drawBoxThroughPainter(Raster& r, int left, int top, int right, int bottom, Colour outline,
                           BoxFill fill, Colour fillColour, int cornerRadius, const QRect* part)
{
    QRect shown(0, 0, rasterWidth(r), rasterHeight(r));
    if (part)
        shown &= *part;
    Coord x1 = left, y1 = top, x2 = right, y2 = bottom;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (shown.isEmpty() || x1 == x2 || y1 == y2)
        return;
    ShapePainter painter(r, shown);
    if (!painter.active())
        return;
    QPainter& p = *painter;
    const Area area{shown.left(), shown.top(), Coord{shown.right()} + 1, Coord{shown.bottom()} + 1};
    const int t = std::max(1, r.penWidth);
    if (cornerRadius > 0) {
        roundedBox(p, area, x1, y1, x2, y2, t, outline, fill, fillColour, cornerRadius,
                   rasterScale(r), rasterOnDevice(r));
        return;
    }
    if (fill == BoxFill::Solid)
        p.fillRect(area.rect(x1, y1, x2, y2), qColour(fillColour));
    else if (fill == BoxFill::CrossHatch)
        hatch(p,
              {std::max(x1, area.left - 1), std::max(y1, area.top - 1),
               std::min(x2, area.right + 1), std::min(y2, area.bottom + 1)},
              fillColour, rasterScale(r), rasterOnDevice(r));
    if (r.penStyle == PenStyle::Dotted && t == 1) {
        // Three pixels on, three off, through the centres of the outline's pixels.
        QPen pen(qColour(outline), 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({3.0, 3.0});
        p.setPen(pen);
        const double l = double(area.clampX(x1)) + 0.5, tp = double(area.clampY(y1)) + 0.5;
        const double rt = double(area.clampX(x2)) - 0.5, b = double(area.clampY(y2)) - 0.5;
        p.drawPolygon(QPolygonF({QPointF(l, tp), QPointF(rt, tp), QPointF(rt, b), QPointF(l, b)}));
        return;
    }
    const Coord outerLeft = x1 - t / 2;
    const Coord outerTop = y1 - t / 2;
    const Coord outerRight = x2 - 1 - t / 2 + t;
    const Coord outerBottom = y2 - 1 - t / 2 + t;
    const QColor pen = qColour(outline);
    p.fillRect(area.rect(outerLeft, outerTop, outerRight, outerTop + t), pen);
    p.fillRect(area.rect(outerLeft, outerBottom - t, outerRight, outerBottom), pen);
    p.fillRect(area.rect(outerLeft, outerTop, outerLeft + t, outerBottom), pen);
    p.fillRect(area.rect(outerRight - t, outerTop, outerRight, outerBottom), pen);
}

void drawLineThroughPainter(Raster& r, int x1, int y1, int x2, int y2, Colour colour,
                            const QRect* part)
{
    const Coord dx = Coord{x2} - x1;
    const Coord dy = Coord{y2} - y1;
    QRect shown(0, 0, rasterWidth(r), rasterHeight(r));
    if (part)
        shown &= *part;
    if ((dx == 0 && dy == 0) || shown.isEmpty())
        return;
    ShapePainter painter(r, shown);
    if (!painter.active())
        return;
    QPainter& p = *painter;
    const Area area{shown.left(), shown.top(), Coord{shown.right()} + 1, Coord{shown.bottom()} + 1};
    const int t = std::max(1, r.penWidth);
    const bool dotted = r.penStyle == PenStyle::Dotted && t == 1;
    if ((dx == 0 || dy == 0) && !dotted) {
        // A straight line is the rectangle of its pixels, the end point left out.
        const Coord from = (dx == 0 ? x1 : y1) - t / 2;
        if (dx == 0) {
            const Coord a = std::min<Coord>(y1, dy > 0 ? Coord{y2} - 1 : Coord{y2} + 1);
            const Coord b = std::max<Coord>(y1, dy > 0 ? Coord{y2} - 1 : Coord{y2} + 1);
            p.fillRect(area.rect(from, a, from + t, b + 1), qColour(colour));
        } else {
            const Coord a = std::min<Coord>(x1, dx > 0 ? Coord{x2} - 1 : Coord{x2} + 1);
            const Coord b = std::max<Coord>(x1, dx > 0 ? Coord{x2} - 1 : Coord{x2} + 1);
            p.fillRect(area.rect(a, from, b + 1, from + t), qColour(colour));
        }
        return;
    }
    if (t > 1) {
        // The band drawLine's runs paint, cut to the canvas; the part is left to the painter's
        // clip, so that the band's edges, and the pixels they pass exactly through the centres
        // of, come out the same whatever part is drawn.
        const QPolygonF band = clipConvexPolygon(lineBand(x1, y1, x2, y2, t),
                                                 QRectF(-double(Margin), -double(Margin),
                                                        double(rasterWidth(r) + 2 * Margin),
                                                        double(rasterHeight(r) + 2 * Margin)));
        if (band.isEmpty())
            return;
        p.setBrush(qColour(colour));
        p.drawPolygon(band);
        return;
    }
    // A pixel-wide line is cut to the canvas only, so that the dots of a dotted one keep
    // their places whatever part is drawn.
    QPointF a(x1 + 0.5, y1 + 0.5);
    QPointF b(x2 + 0.5, y2 + 0.5);
    const double reach = t + Margin;
    if (!clipSegment(
            a, b, QRectF(-reach, -reach, rasterWidth(r) + 2 * reach, rasterHeight(r) + 2 * reach)))
        return;
    QPen pen(qColour(colour), double(t), dotted ? Qt::CustomDashLine : Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    if (dotted)
        pen.setDashPattern({3.0, 3.0});
    p.setPen(pen);
    p.drawLine(a, b);
}
