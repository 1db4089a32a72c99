#pragma once

#include <QTextEdit>

// A multi-line plain text box that never scrolls: an edit that would make its text taller
// than the box, or longer than maxUnits UTF-16 units, is refused, so typing stops when the
// box is full. Edits that make an over-full text (loaded from a cell) shorter still work.
class BoundedTextBox : public QTextEdit {
  public:
    BoundedTextBox(QWidget* parent, int maxUnits);

    bool isFull() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    template <typename Edit> void guarded(Edit edit);
    int textHeight() const;

    int maxUnits_;
};
