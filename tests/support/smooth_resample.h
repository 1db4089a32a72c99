#pragma once

#include <QImage>
#include <QPainter>

// A picture resampled independently of the painter, as the tests expect it: scaled smoothly to
// the size given, over the background colour.
inline QImage smoothlyResampled(const QImage& picture, QSize size, QRgb background)
{
    QImage full(size, QImage::Format_RGB32);
    full.fill(background);
    QPainter p(&full);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), size), picture, QRectF(picture.rect()));
    return full;
}
