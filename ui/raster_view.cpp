/*
 * Shows image_ at (1, 1) inside a black one-pixel frame on the window colour, and passes mouse
 * presses and moves on with (1, 1) taken off, only when they fall inside the inner area.
 */
#include "ui/raster_view.h"

#include "document/colour.h"

#include <QMouseEvent>
#include <QPainter>

RasterView::RasterView(QWidget* parent) : QWidget(parent) {}

QSize RasterView::innerSize() const
{
    // A 34×34 widget gives 32×32; never negative.
    return QSize(std::max(0, width() - 2), std::max(0, height() - 2));
}

void RasterView::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void RasterView::fill(int colour)
{
    // Sized to the inner area as it is at the call.
    QImage image(innerSize(), QImage::Format_RGB32);
    image.fill(QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    setImage(image);
}

void RasterView::setOnMove(std::function<void(QPoint)> onMove)
{
    onMove_ = std::move(onMove);
    setMouseTracking(static_cast<bool>(onMove_));
}

void RasterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(1, 1, image_, 0, 0, width() - 2, height() - 2);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void RasterView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    // A press on the border, such as x = 0 giving -1, is not passed on.
    if (onPress && QRect(QPoint(0, 0), innerSize()).contains(p))
        onPress(event->button(), p);
    QWidget::mousePressEvent(event);
}

void RasterView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    if (onMove_ && QRect(QPoint(0, 0), innerSize()).contains(p))
        onMove_(p);
    QWidget::mouseMoveEvent(event);
}
