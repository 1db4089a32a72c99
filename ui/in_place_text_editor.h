#pragma once

#include <QRect>
#include <QTextEdit>

#include <functional>

// A plain text box laid over a box of the canvas to type the box's text where it shows. Enter
// starts a new line; Ctrl+Enter, or the keyboard focus going elsewhere in the window, asks to
// keep the text; Escape asks to drop it. A shortcut of the window typed while editing asks to
// keep the text first, so the command sees it. Like the dialog's text box it never holds more
// than maxUnits UTF-16 units (a line break counts as one); it grows downwards as lines are
// added. Scrolling the canvas under it asks to keep the text too, as the box moves away.
class InPlaceTextEditor : public QTextEdit {
  public:
    InPlaceTextEditor(QWidget* parent, int maxUnits);

    std::function<void()> onKeep;
    std::function<void()> onDrop;

    // The box the editor covers, in its parent's coordinates; the editor never ends below
    // bottomLimit, nor is it narrower than minWidth.
    void placeOver(const QRect& box, int minWidth, int bottomLimit);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    template <typename Edit> void withinLimit(Edit edit);
    void fitHeight();

    int maxUnits_;
    QRect box_;
    int bottomLimit_ = 0;
};
