#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <functional>
#include <initializer_list>

// Drawing helpers for the program's small pictures. Coordinates are those of the final
// picture; whole numbers are pixel edges, so (x + 0.5) is the centre of pixel column x.

// Draws on a canvas eight times larger and averages each 8 x 8 block into one pixel: edges
// that lie on whole pixels stay sharp, slanted edges and curves come out smooth.
QImage renderPicture(int width, int height, const std::function<void(QPainter&)>& draw);

// The pixels x1..x2, y1..y2 (inclusive) filled, with a one-pixel outline as their outer
// ring when outline is valid.
void box(QPainter& p, int x1, int y1, int x2, int y2, QColor fill, QColor outline = QColor());
// A polygon through the given points, filled, with an outline of the given width.
void polygon(QPainter& p, std::initializer_list<QPointF> points, QColor fill, QColor outline,
             double outlineWidth = 1.0);
// A line between two points with a round-ended pen.
void stroke(QPainter& p, QPointF from, QPointF to, QColor colour, double width = 1.0);
void disc(QPainter& p, QPointF centre, double radius, QColor fill, QColor outline = QColor(),
          double outlineWidth = 1.0);

QImage rotatedQuarterTurn(const QImage& image);

// The pictures themselves. A menu picture id without a command of its own gives a null
// image.
QImage drawMenuPicture(int id);
// 0 Spain, 1 Portugal, 2 France, 3 Germany, 4 United Kingdom, 5 Italy.
QImage drawFlag(int index);
QImage drawAppIcon(int size);
// frame 0..6 of the waving figure of the author dialog.
QImage drawAuthorFrame(int frame);
