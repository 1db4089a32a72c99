#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// The control that shows the table: it keeps the last picture given to it and shows it
// again on every paint request, so uncovering the window never repaints the table. Mouse,
// key and wheel input go to the hooks the canvas handler fills; a key the hook leaves alone
// (returns false) goes on to the window.
class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    void showImage(const QImage& picture);
    const QImage& shownImage() const { return picture_; }

    // The view through the canvas: the picture enlarged by the zoom (1 for 100%) and moved
    // left by scrollX widget pixels. Hooks and the focus frame speak in picture coordinates,
    // those of the canvas at 100%; toView and toWidget turn one into the other.
    void setView(double zoom, int scrollX);
    double zoom() const { return zoom_; }
    int scrollX() const { return scrollX_; }
    QPoint toView(QPointF widgetPoint) const;
    QRect toWidget(const QRect& viewRect) const;
    // At another zoom or on a screen of another pixel ratio, the canvas shows this picture of
    // the whole table instead: its device pixels at the image's own pixel ratio, moved down by
    // offsetY picture pixels over paper of the given colour (the same shift as the shown
    // picture's). A null image goes back to the shown picture.
    void showZoomedPicture(const QImage& table, int offsetY, QColor paper);
    const QImage& zoomedPicture() const { return zoomed_; }

    // Canvas coordinates and Qt's button; the canvas takes the focus on every press.
    std::function<void(int x, int y, Qt::MouseButton button)> onMousePress;
    std::function<void(int x, int y, Qt::MouseButton button)> onMouseRelease;
    // Movement while a button is held.
    std::function<void(int x, int y)> onMouseDrag;
    // The keyboard modifiers held at the last press.
    Qt::KeyboardModifiers pressModifiers() const { return pressModifiers_; }
    // The second press of a double click, after it has also gone to onMousePress.
    std::function<void(int x, int y, Qt::MouseButton button)> onMouseDoubleClick;
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyPress;
    // Wheel steps: positive away from the user.
    std::function<void(int steps)> onWheel;
    // Wheel steps with Ctrl held, which zoom rather than scroll.
    std::function<void(int steps)> onZoomWheel;
    // Called once, after the first picture has reached the screen.
    std::function<void()> onFirstFrame;
    // The pointer over the canvas, and leaving it (mouse tracking is on).
    std::function<void(int x, int y)> onMouseMove;
    std::function<void()> onLeave;
    // Runs before onMousePress on every press.
    std::function<void()> beforeMousePress;
    // Tab (forward) and Shift+Tab while the canvas has the focus; they never move the focus
    // to another control.
    std::function<void(bool forward)> onTab;
    // Keys the canvas takes before the menus' shortcuts: claimsKey says whether it wants the
    // key now, onClaimedKey then acts on it.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> claimsKey;
    std::function<void(int key)> onClaimedKey;
    // The frame drawn over the picture around the box under the keyboard cursor, in canvas
    // coordinates; asked at every paint. It is the editor's alone: no export reads it.
    std::function<std::optional<QRect>()> focusFrame;

    // What screen readers hear: the focused box's text and place, or the canvas's own name.
    void reportToScreenReaders(const QString& name, const QString& description);

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QImage picture_;
    QImage zoomed_;
    int zoomedOffsetY_ = 0;
    QColor paper_ = Qt::white;
    double zoom_ = 1.0;
    int scrollX_ = 0;
    int wheelRemainder_ = 0;
    Qt::KeyboardModifiers pressModifiers_;
    bool firstFramePainted_ = false;
};
