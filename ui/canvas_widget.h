#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The control that shows the table: it keeps the last picture given to it and shows it
// again on every paint request, so uncovering the window never repaints the table. Mouse,
// key and wheel input go to the hooks the canvas handler fills; a key the hook leaves alone
// (returns false) goes on to the window.
class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    void showImage(const QImage& picture);
    const QImage& shownImage() const { return picture_; }

    // Canvas coordinates and Qt's button; the canvas takes the focus on every press.
    std::function<void(int x, int y, Qt::MouseButton button)> onMousePress;
    std::function<void(int x, int y, Qt::MouseButton button)> onMouseRelease;
    // The second press of a double click, after it has also gone to onMousePress.
    std::function<void(int x, int y, Qt::MouseButton button)> onMouseDoubleClick;
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyPress;
    // Wheel steps: positive away from the user.
    std::function<void(int steps)> onWheel;
    // Called once, after the first picture has reached the screen.
    std::function<void()> onFirstFrame;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QImage picture_;
    int wheelRemainder_ = 0;
    bool firstFramePainted_ = false;
};
