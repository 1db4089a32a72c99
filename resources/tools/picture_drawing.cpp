/*
 * Renders small pictures by drawing at eight times the size with antialiasing and averaging each 8
 * x 8 block down to one pixel, and supplies shape helpers that a draw callback can use on the
 * scaled painter it is handed. Invalid colours mean no fill or no outline. Polygon, stroke and
 * disc save and restore the painter, so the pen and brush set for one shape do not carry over to
 * the next; box only issues fillRect calls with explicit colours.
 */
#include "resources/tools/picture_drawing.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

namespace {

// 64 samples per output pixel; each channel sum stays at most 64 * 255 = 16320.
constexpr int Oversampling = 8;

} // namespace

QImage renderPicture(int width, int height, const std::function<void(QPainter&)>& draw)
{
    // Premultiplied, so averaging the stored channels directly gives the right premultiplied
    // average, and transparent samples add zero colour as well as zero alpha.
    QImage big(width * Oversampling, height * Oversampling, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The painter lives only in this block, so its drawing is finished before the scanlines of
        // big are read.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // draw works in final-picture coordinates; an edge at whole pixel x lands on canvas
        // boundary 8x and stays sharp after averaging.
        p.scale(Oversampling, Oversampling);
        draw(p);
    }
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < Oversampling; ++dy) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(big.constScanLine(y * Oversampling + dy));
                for (int dx = 0; dx < Oversampling; ++dx) {
                    const QRgb c = line[x * Oversampling + dx];
                    sum[0] += qAlpha(c);
                    sum[1] += qRed(c);
                    sum[2] += qGreen(c);
                    sum[3] += qBlue(c);
                }
            }
            constexpr int n = Oversampling * Oversampling;
            // Adding n / 2 rounds to nearest: with n = 64, a sum of 32 gives 1, not 0. qRgba takes
            // alpha last, so sum[0] goes at the end.
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] =
                qRgba((sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n,
                      (sum[0] + n / 2) / n);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32);
}

void box(QPainter& p, int x1, int y1, int x2, int y2, QColor fill, QColor outline)
{
    // Inclusive bounds become a rect one pixel larger: box(p, 2, 3, 5, 3, ...) fills x 2..5 (width
    // 4) on row 3 only.
    const QRectF whole(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    if (fill.isValid())
        p.fillRect(whole, fill);
    if (outline.isValid()) {
        // Four one-pixel strips along the inner edges; each corner pixel is painted twice.
        p.fillRect(QRectF(x1, y1, x2 - x1 + 1, 1), outline);
        p.fillRect(QRectF(x1, y2, x2 - x1 + 1, 1), outline);
        p.fillRect(QRectF(x1, y1, 1, y2 - y1 + 1), outline);
        p.fillRect(QRectF(x2, y1, 1, y2 - y1 + 1), outline);
    }
}

void polygon(QPainter& p, std::initializer_list<QPointF> points, QColor fill, QColor outline,
             double outlineWidth)
{
    p.save();
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (outline.isValid())
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
    p.restore();
}

void stroke(QPainter& p, QPointF from, QPointF to, QColor colour, double width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    p.restore();
}

void disc(QPainter& p, QPointF centre, double radius, QColor fill, QColor outline,
          double outlineWidth)
{
    p.save();
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (outline.isValid())
        p.setPen(QPen(outline, outlineWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QImage rotatedQuarterTurn(const QImage& image)
{
    // A positive angle turns clockwise in Qt's downward y axis; width and height swap.
    return image.transformed(QTransform().rotate(90));
}
