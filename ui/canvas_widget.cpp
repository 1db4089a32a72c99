#include "ui/canvas_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName("Canvas");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CanvasWidget::showImage(const QImage& picture)
{
    picture_ = picture;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (!picture_.isNull())
        painter.drawImage(event->rect().topLeft(), picture_, event->rect());
    if (!firstFramePainted_ && onFirstFrame) {
        firstFramePainted_ = true;
        // The frame reaches the screen when the backing store is flushed, after this event.
        QTimer::singleShot(0, this, [this] { onFirstFrame(); });
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (onMousePress)
        onMousePress(event->position().toPoint().x(), event->position().toPoint().y(),
                     event->button());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouseRelease)
        onMouseRelease(event->position().toPoint().x(), event->position().toPoint().y(),
                       event->button());
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press acts as every press does, so a double click with the cell selector
    // still marks and unmarks the box.
    mousePressEvent(event);
    if (onMouseDoubleClick)
        onMouseDoubleClick(event->position().toPoint().x(), event->position().toPoint().y(),
                           event->button());
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && onKeyPress(event->key(), event->modifiers()))
        return;
    QWidget::keyPressEvent(event);
}

void CanvasWidget::wheelEvent(QWheelEvent* event)
{
    // A notch is 120 units; touchpads send fractions, which add up to whole steps.
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0 && onWheel)
        onWheel(steps);
    event->accept();
}
