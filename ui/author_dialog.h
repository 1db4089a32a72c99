#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

// The author window: thanks and a small waving figure, frames "#701".."#707" every 100 ms,
// starting again at 701 at each opening. It closes only through "Salir".
class AuthorDialog : public QDialog {
  public:
    explicit AuthorDialog(QWidget* parent = nullptr);
    // The frame the picture shows now (701..707) and the next to show.
    int shownFrame() const { return shownFrame_; }
    int nextFrame() const { return nextFrame_; }
    // One tick of the animation.
    void advance();

  private:
    QLabel* picture_;
    QTimer* timer_;
    int shownFrame_ = 701;
    int nextFrame_ = 701;
};

// Opens the author window without blocking; onClosed runs when it has closed.
AuthorDialog* openAuthorDialog(QWidget* parent, std::function<void()> onClosed);
