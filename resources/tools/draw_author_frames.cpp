#include "resources/tools/picture_drawing.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor Skin(246, 200, 150);
const QColor SkinEdge(150, 96, 50);
const QColor Shirt(40, 110, 210);
const QColor ShirtEdge(20, 56, 120);
const QColor Hair(110, 66, 30);
const QColor Ink(40, 40, 48);

void limb(QPainter& p, QPointF from, QPointF to, double width)
{
    stroke(p, from, to, ShirtEdge, width + 1.2);
    stroke(p, from, to, Shirt, width);
}

// A smiling figure, head and shoulders, waving its raised hand; angle tilts the forearm
// from upright, in degrees (positive towards the outside).
void wavingFigure(QPainter& p, double angle)
{
    const QPointF shoulder(19, 20);
    const QPointF elbow(24, 18.5);
    const double a = angle * std::numbers::pi / 180.0;
    const QPointF hand(elbow.x() + 8 * std::sin(a), elbow.y() - 8 * std::cos(a));

    QPainterPath body;
    body.moveTo(3, 32);
    body.cubicTo(3, 22, 7, 19, 14, 19);
    body.cubicTo(21, 19, 25, 22, 25, 32);
    body.closeSubpath();
    p.fillPath(body, Shirt);
    p.strokePath(body, QPen(ShirtEdge, 1.0));
    polygon(p, {{11, 19.2}, {17, 19.2}, {14, 23}}, Skin, QColor());

    limb(p, shoulder, elbow, 3.2);
    limb(p, elbow, hand, 3.0);
    disc(p, hand, 2.5, Skin, SkinEdge, 0.8);

    disc(p, {14, 11}, 7, Skin, SkinEdge, 1.0);
    QPainterPath hair;
    hair.moveTo(7.2, 10);
    hair.cubicTo(7, 2.5, 21, 2.5, 20.8, 10);
    hair.cubicTo(18, 7, 11, 6.5, 7.2, 10);
    p.fillPath(hair, Hair);
    disc(p, {11.3, 11}, 1.0, Ink);
    disc(p, {16.7, 11}, 1.0, Ink);
    QPainterPath smile;
    smile.moveTo(10.8, 14);
    smile.quadTo(14, 17, 17.2, 14);
    p.strokePath(smile, QPen(Ink, 1.0, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

QImage drawAuthorFrame(int frame)
{
    // One swing out and back over the seven frames, so that the loop has no jump.
    const double angle = 12.0 + 22.0 * std::sin(2 * std::numbers::pi * frame / 7.0);
    return renderPicture(32, 32, [angle](QPainter& p) { wavingFigure(p, angle); });
}
