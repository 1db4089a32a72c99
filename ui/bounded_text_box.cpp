/*
 * Keeps a plain-text box within a character limit and within its visible height. Each key,
 * input-method and paste edit goes through guarded, which runs the edit and then restores the
 * previous text if the edit made it grow past either bound.
 */
#include "ui/bounded_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>

BoundedTextBox::BoundedTextBox(QWidget* parent, int maxUnits)
    : QTextEdit(parent), maxUnits_(maxUnits)
{
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

int BoundedTextBox::textHeight() const
{
    return static_cast<int>(document()->documentLayout()->documentSize().height());
}

bool BoundedTextBox::isFull() const
{
    return textHeight() > viewport()->height();
}

template <typename Edit> void BoundedTextBox::guarded(Edit edit)
{
    const QString before = toPlainText();
    const int cursorBefore = textCursor().position();
    const int heightBefore = textHeight();
    edit();
    const QString after = toPlainText();
    const int heightAfter = textHeight();
    // Both checks need growth, so deleting from an over-long or over-tall text is kept.
    const bool tooLong = after.size() > maxUnits_ && after.size() > before.size();
    const bool tooTall = heightAfter > viewport()->height() && heightAfter > heightBefore;
    if (!tooLong && !tooTall)
        return;
    // The restore runs with signals blocked. The cursor goes back to its old place, clamped to the
    // restored length, and the view goes back to the top.
    const QSignalBlocker block(this);
    setPlainText(before);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(cursorBefore, static_cast<int>(before.size())));
    setTextCursor(cursor);
    verticalScrollBar()->setValue(0);
}

void BoundedTextBox::keyPressEvent(QKeyEvent* event)
{
    guarded([&] { QTextEdit::keyPressEvent(event); });
}

void BoundedTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    guarded([&] { QTextEdit::inputMethodEvent(event); });
}

void BoundedTextBox::insertFromMimeData(const QMimeData* source)
{
    guarded([&] { QTextEdit::insertFromMimeData(source); });
}
