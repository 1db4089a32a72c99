#include "ui/canvas_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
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
    if (focusFrame) {
        if (const std::optional<QRect> frame = focusFrame()) {
            // Dashes over white show on any paper, line or picture colour.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(*frame);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(*frame);
        }
    }
    if (!firstFramePainted_ && onFirstFrame) {
        firstFramePainted_ = true;
        // The frame reaches the screen when the backing store is flushed, after this event.
        QTimer::singleShot(0, this, [this] { onFirstFrame(); });
    }
}

bool CanvasWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (claimsKey && claimsKey(key->key(), key->modifiers())) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool CanvasWidget::focusNextPrevChild(bool next)
{
    if (!onTab)
        return QWidget::focusNextPrevChild(next);
    onTab(next);
    return true;
}

void CanvasWidget::reportToScreenReaders(const QString& name, const QString& description)
{
    setAccessibleName(name);
    setAccessibleDescription(description);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (hasFocus()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void CanvasWidget::leaveEvent(QEvent* event)
{
    if (onLeave)
        onLeave();
    QWidget::leaveEvent(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
    if (onMouseDrag && event->buttons() != Qt::NoButton)
        onMouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    pressModifiers_ = event->modifiers();
    if (beforeMousePress)
        beforeMousePress();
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
    if (claimsKey && claimsKey(event->key(), event->modifiers())) {
        if (onClaimedKey)
            onClaimedKey(event->key());
        return;
    }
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
