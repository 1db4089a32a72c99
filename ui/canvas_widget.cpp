/*
 * Shows a stored picture, or a zoomed picture of the whole table, shifted by the current zoom and
 * horizontal scroll, with a focus frame drawn over it. toView turns mouse positions into picture
 * coordinates before they reach the hooks, and toWidget maps the focus frame back to the widget.
 * Key, Tab and wheel input go to the hooks first and reach QWidget only when no hook takes them.
 */
#include "ui/canvas_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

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

void CanvasWidget::setView(double zoom, int scrollX)
{
    // An unchanged view returns early and so causes no repaint. A zoom of zero or less is stored
    // as 1.
    if (zoom == zoom_ && scrollX == scrollX_)
        return;
    zoom_ = zoom > 0 ? zoom : 1.0;
    scrollX_ = scrollX;
    update();
}

QPoint CanvasWidget::toView(QPointF widgetPoint) const
{
    // Example: at zoom 2 with scrollX 30, widget x 10 gives floor(40 / 2) = 20.
    return QPoint(static_cast<int>(std::floor((widgetPoint.x() + scrollX_) / zoom_)),
                  static_cast<int>(std::floor(widgetPoint.y() / zoom_)));
}

QRect CanvasWidget::toWidget(const QRect& viewRect) const
{
    const auto at = [this](int v) { return static_cast<int>(std::floor(v * zoom_)); };
    // Each far edge is the next cell's start minus one, so neighbouring cells meet with no gap or
    // overlap. At zoom 1.5, picture columns 3 to 4 become widget columns 4 to 6, and column 5
    // starts at 7.
    return QRect(QPoint(at(viewRect.left()) - scrollX_, at(viewRect.top())),
                 QPoint(at(viewRect.right() + 1) - 1 - scrollX_, at(viewRect.bottom() + 1) - 1));
}

void CanvasWidget::showZoomedPicture(const QImage& table, int offsetY, QColor paper)
{
    zoomed_ = table;
    zoomedOffsetY_ = offsetY;
    paper_ = paper;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The widget is marked as painting opaquely, so each paint fills the dirty area with white
    // itself.
    painter.fillRect(event->rect(), Qt::white);
    if (!zoomed_.isNull()) {
        // The shown picture's area, enlarged: paper where the shifted table leaves it bare.
        const double bufferSide = picture_.isNull() ? 0.0 : picture_.height() * zoom_;
        const QRectF area(-scrollX_, 0, picture_.isNull() ? 0.0 : picture_.width() * zoom_,
                          bufferSide);
        painter.fillRect(area, paper_);
        painter.setClipRect(area);
        // The table starts on a whole device pixel, so that its pixels are the screen's.
        const double ratio = devicePixelRatioF();
        const double y = std::round(zoomedOffsetY_ * zoom_ * ratio) / ratio;
        // A picture of fewer device pixels than the screen's is enlarged smoothly.
        if (zoomed_.devicePixelRatio() < ratio - 1e-9)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture covers the page at the zoom whatever its own pixel count.
        const double side = picture_.isNull() ? 0.0 : picture_.height() * zoom_;
        // The height matches the shown picture at the zoom, and the width keeps the table image's
        // own aspect.
        painter.drawImage(QRectF(-scrollX_, y, zoomed_.width() * side / zoomed_.height(), side),
                          zoomed_);
        painter.setClipping(false);
    } else if (!picture_.isNull()) {
        // Unscrolled, only the dirty part is copied. Scrolled, the whole picture is drawn shifted
        // left.
        if (scrollX_ == 0)
            painter.drawImage(event->rect().topLeft(), picture_, event->rect());
        else
            painter.drawImage(QPoint(-scrollX_, 0), picture_);
    }
    if (focusFrame) {
        if (std::optional<QRect> frame = focusFrame()) {
            frame = toWidget(*frame);
            // Dashes over white show on any paper, line or picture colour.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(*frame);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(*frame);
        }
    }
    if (!firstFramePainted_ && onFirstFrame) {
        // The flag is set before the call is deferred, so later paints never schedule it again.
        firstFramePainted_ = true;
        // The frame reaches the screen when the backing store is flushed, after this event.
        QTimer::singleShot(0, this, [this] { onFirstFrame(); });
    }
}

bool CanvasWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key to keyPressEvent rather than fire a menu
        // shortcut. keyPressEvent then asks claimsKey again.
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
    // Returning true consumes Tab and Shift+Tab whenever onTab is set.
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
    // A focus event is sent only while the canvas has the focus, so screen readers are told of the
    // new text as for a fresh focus.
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
    // While a button is held, onMouseMove and onMouseDrag both get the same point.
    if (onMouseMove)
        onMouseMove(toView(event->position()).x(), toView(event->position()).y());
    if (onMouseDrag && event->buttons() != Qt::NoButton)
        onMouseDrag(toView(event->position()).x(), toView(event->position()).y());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // The modifiers are stored before any hook runs, so the hooks can read pressModifiers for this
    // press.
    pressModifiers_ = event->modifiers();
    if (beforeMousePress)
        beforeMousePress();
    if (onMousePress)
        onMousePress(toView(event->position()).x(), toView(event->position()).y(), event->button());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouseRelease)
        onMouseRelease(toView(event->position()).x(), toView(event->position()).y(),
                       event->button());
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press acts as every press does, so a double click with the cell selector
    // still marks and unmarks the box.
    mousePressEvent(event);
    if (onMouseDoubleClick)
        onMouseDoubleClick(toView(event->position()).x(), toView(event->position()).y(),
                           event->button());
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    // A claimed key skips onKeyPress and never reaches QWidget, even when onClaimedKey is unset.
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
    // Division truncates toward zero and keeps the sign. Three touchpad deltas of 50 give one step
    // and leave 30, and a delta of -130 gives -1 and leaves -10.
    const int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0 && (event->modifiers() & Qt::ControlModifier) && onZoomWheel)
        onZoomWheel(steps);
    else if (steps != 0 && onWheel)
        onWheel(steps);
    // The event is accepted even with no step or no hook, so it does not pass on to the parent.
    event->accept();
}
