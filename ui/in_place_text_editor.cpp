#include "ui/in_place_text_editor.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isKeep(const QKeyEvent* event)
{
    return isEnter(event) && (event->modifiers() & Qt::ControlModifier);
}

// Whether a key the box leaves alone could be a window shortcut. A modifier pressed on its
// own is the start of one, not one; AltGr, which some systems report as Ctrl+Alt, types a
// character.
bool mayBeShortcut(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
        return false;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier) &&
                       !event->text().isEmpty() && event->text().at(0).isPrint();
    return (mods & (Qt::ControlModifier | Qt::AltModifier)) && !altGr;
}

} // namespace

InPlaceTextEditor::InPlaceTextEditor(QWidget* parent, int maxUnits)
    : QTextEdit(parent), maxUnits_(maxUnits)
{
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab leaves the box (and so keeps the text); the editor's own menu would take the focus
    // away as any popup does.
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(0);
    setAutoFillBackground(true);
    if (parent)
        parent->installEventFilter(this);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitHeight(); });
}

void InPlaceTextEditor::placeOver(const QRect& box, int minWidth, int bottomLimit)
{
    box_ = QRect(box.topLeft(), QSize(std::max(box.width(), minWidth), box.height()));
    bottomLimit_ = bottomLimit;
    setGeometry(box_);
    fitHeight();
}

void InPlaceTextEditor::fitHeight()
{
    if (box_.isNull())
        return;
    const int needed = static_cast<int>(document()->documentLayout()->documentSize().height()) + 2;
    const int room = std::max(1, bottomLimit_ - box_.top());
    const int height = std::min(std::max(box_.height(), needed), room);
    if (height != this->height())
        resize(box_.width(), height);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

template <typename Edit> void InPlaceTextEditor::withinLimit(Edit edit)
{
    const QString before = toPlainText();
    const int cursorBefore = textCursor().position();
    edit();
    const qsizetype after = toPlainText().size();
    if (after <= maxUnits_ || after <= before.size())
        return;
    const QSignalBlocker block(this);
    setPlainText(before);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(cursorBefore, static_cast<int>(before.size())));
    setTextCursor(cursor);
}

bool InPlaceTextEditor::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QTextEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || isKeep(key)) {
        key->accept();
        return true;
    }
    const bool handled = QTextEdit::event(event);
    // A key the box does not use itself runs a window shortcut (Save, a menu's mnemonic):
    // the text is kept first.
    if (!key->isAccepted() && mayBeShortcut(key) && onKeep)
        onKeep();
    return handled;
}

bool InPlaceTextEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Wheel && isVisible() && onKeep)
        onKeep();
    return QTextEdit::eventFilter(watched, event);
}

void InPlaceTextEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onDrop)
            onDrop();
        return;
    }
    if (isKeep(event)) {
        event->accept();
        if (onKeep)
            onKeep();
        return;
    }
    if (isEnter(event)) {
        // Shift+Enter too starts a plain new line.
        withinLimit([this] { textCursor().insertText(QStringLiteral("\n")); });
        ensureCursorVisible();
        event->accept();
        return;
    }
    withinLimit([&] { QTextEdit::keyPressEvent(event); });
}

void InPlaceTextEditor::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // Switching to another program leaves the editing as it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && onKeep)
        onKeep();
}

void InPlaceTextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    withinLimit([&] { QTextEdit::inputMethodEvent(event); });
}

void InPlaceTextEditor::insertFromMimeData(const QMimeData* source)
{
    withinLimit([&] { QTextEdit::insertFromMimeData(source); });
}
