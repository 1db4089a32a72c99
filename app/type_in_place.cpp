/*
 * Lets the user type a box's text in an editor laid over the box on the canvas. beginTypingInPlace
 * creates an InPlaceTextEditor as a named child of the canvas and stores the box's row and column
 * as properties on it. It styles the editor from the cell and gives it onKeep and onDrop callbacks
 * that share one TypingSession through a shared_ptr. Keeping goes through keepTypedText, which
 * runs the text properties dialog's own accept and write steps; a text that is not a number leaves
 * the editor open, and every other result closes it. The other functions find the open editor by
 * its object name and its visibility.
 */
#include "app/type_in_place.h"

#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/text_props_write.h"
#include "document/box_master.h"
#include "document/cell_marking.h"
#include "document/cell_spans.h"
#include "i18n/typing_texts.h"
#include "platform/raster_font.h"
#include "render/cell_font.h"
#include "render/cell_geometry.h"
#include "ui/canvas_widget.h"
#include "ui/in_place_text_editor.h"
#include "ui/text_props_accept.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// close clears this name, so an editor that is waiting for deleteLater is no longer found by
// inPlaceEditor.
constexpr const char* EditorName = "inPlaceEditor";

// Where the table bitmap is painted from: the painter's offset of the whole table.
constexpr int TableOrigin = 2;

// The state shared by the two callbacks. finished stops a second close; grid records which table
// was open, so that keep can see the table was replaced; the QPointer reads null once Qt has
// deleted the widget.
struct TypingSession {
    MainWindow& window;
    int row = 0;
    int column = 0;
    const TableGrid* grid = nullptr;
    QPointer<InPlaceTextEditor> editor;
    bool finished = false;
};

// The box's text area on the canvas, as the painter places the text.
QRect textAreaOnCanvas(const EditorState& s, int row, int column)
{
    const TableGrid& grid = *s.grid;
    CellSpans spans;
    computeSpans(grid, grid.rows, grid.columns, spans);
    const int gap = grid.separation;
    const CellPlacement p{column * gap + TableOrigin, row * gap + TableOrigin,
                          spans.acrossOf(row, column) * gap, spans.downOf(row, column) * gap};
    const CellBox box = cellBox(grid.at(row, column), p);
    const int t = grid.lineThickness;
    return QRect(box.x1 + t + s.view.viewOffsetX, box.y1 + t + s.view.viewOffsetY,
                 std::max(1, box.width - t), std::max(1, box.height - t));
}

Qt::Alignment editorAlignment(int alignment)
{
    // Vertically centred text is also shown centred across; any alignment not listed here is shown
    // as left.
    switch (alignment) {
    case AlignRight:
        return Qt::AlignRight;
    case AlignCentred:
    case AlignVerticalCentred:
        return Qt::AlignHCenter;
    case AlignJustified:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

QColor qtColour(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// finished is set first, so calls made again while hiding and refocusing stop early. The editor is
// deleted later and not at once, because this runs inside the editor's own onKeep or onDrop
// lambda, which deleting it would destroy mid-call.
void close(TypingSession& session)
{
    session.finished = true;
    session.window.statusBar()->clearMessage();
    if (session.editor) {
        const bool hadFocus = session.editor->hasFocus();
        session.editor->setObjectName(QString());
        session.editor->hide();
        session.editor->deleteLater();
        if (hadFocus && !session.window.ended)
            session.window.canvas->setFocus();
    }
}

void drop(TypingSession& session)
{
    if (!session.finished)
        close(session);
}

// Only Written marks the table modified and repaints it; Unchanged and Gone just close the editor.
void keep(TypingSession& session)
{
    if (session.finished || !session.editor)
        return;
    MainWindow& w = session.window;
    EditorState& s = w.state;
    if (s.grid.get() != session.grid) {
        // The table was replaced while typing: the text has no box any more.
        close(session);
        return;
    }
    const std::u16string typed = session.editor->toPlainText().toStdU16String();
    const TypedTextResult result = keepTypedText(s, session.row, session.column, typed);
    if (result == TypedTextResult::NotANumber) {
        // Nothing typed is lost: the editor stays, and takes the keys again.
        w.statusBar()->showMessage(QString::fromStdString(typingText(TypingText::NotANumber)));
        QPointer<InPlaceTextEditor> editor = session.editor;
        // The refocus is queued until the current event has finished, and it is skipped if the
        // editor has gone or been hidden, or a popup is open.
        QTimer::singleShot(0, editor, [editor] {
            if (editor && editor->isVisible() && !QApplication::activePopupWidget())
                editor->setFocus();
        });
        return;
    }
    close(session);
    if (result == TypedTextResult::Written) {
        s.modified = true;
        repaintTable(s.view, *s.grid, s.painter, w.messages);
        refreshDocumentState(w);
    }
}

// The box's font as the canvas shows it at its zoom.
QFont zoomedBoxFont(const MainWindow& window, const CellRecord& cell)
{
    const auto made = makeCellFont(readText(cell.fontName), cell.fontSize, cellStyleBits(cell),
                                   AlignLeft, window.state.painter.charsetCode);
    QFont font = made ? made->qtFont : window.canvas->font();
    const double zoom = window.canvas->zoom();
    if (zoom != 1.0) {
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
        else if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * zoom);
    }
    return font;
}

} // namespace

TypedTextResult keepTypedText(EditorState& state, int row, int column, std::u16string_view typed)
{
    const CellRecord* cell = state.grid->find(row, column);
    if (!cell || cell->inTable != 1 || !insideTable(*state.grid, row, column))
        return TypedTextResult::Gone;
    // A copy is used, so a failed accept leaves state.textProps as it was; it is stored only after
    // the typed text has been accepted.
    TextPropsState props = state.textProps;
    loadTextProps(*cell, props);
    props.accepted = 0;
    if (!acceptTextProps(props, typed))
        return TypedTextResult::NotANumber;
    state.textProps = props;
    return writeTextProps(state, props, row, column) ? TypedTextResult::Written
                                                     : TypedTextResult::Unchanged;
}

// Only direct children are searched; an editor that is found but hidden counts as closed.
InPlaceTextEditor* inPlaceEditor(MainWindow& window)
{
    InPlaceTextEditor* editor =
        window.canvas->findChild<InPlaceTextEditor*>(EditorName, Qt::FindDirectChildrenOnly);
    return editor && editor->isVisible() ? editor : nullptr;
}

void refitTypingInPlace(MainWindow& window)
{
    InPlaceTextEditor* editor = inPlaceEditor(window);
    if (!editor)
        return;
    const int row = editor->property("row").toInt();
    const int column = editor->property("column").toInt();
    const EditorState& s = window.state;
    // An editor whose box is no longer inside the table is left where it is.
    if (!insideTable(*s.grid, row, column))
        return;
    editor->setFont(zoomedBoxFont(window, std::as_const(*s.grid).at(row, column)));
    const int minWidth = QFontMetrics(editor->font()).averageCharWidth() * 6;
    editor->placeOver(window.canvas->toWidget(textAreaOnCanvas(s, row, column)), minWidth,
                      window.canvas->height());
}

void keepTypingInPlace(MainWindow& window)
{
    if (InPlaceTextEditor* editor = inPlaceEditor(window); editor && editor->onKeep)
        editor->onKeep();
}

bool beginTypingInPlace(MainWindow& window, int row, int column)
{
    EditorState& s = window.state;
    if (!s.tableOpen || s.propertiesOpen || window.ended || !insideTable(*s.grid, row, column))
        return false;
    // row and column become the cell that boxMaster returns; that cell must itself be a table cell
    // that is neither merged nor cancelled.
    std::tie(row, column) = boxMaster(*s.grid, row, column);
    const CellRecord& cell = std::as_const(*s.grid).at(row, column);
    if (cell.inTable != 1 || cell.merge != NotMerged || cell.cancelled != 0)
        return false;
    if (InPlaceTextEditor* open = inPlaceEditor(window)) {
        if (open->property("row").toInt() == row && open->property("column").toInt() == column) {
            open->setFocus();
            return true;
        }
        // Keeping the other box's text may repaint, but moves no box.
        open->onKeep();
        // The other editor is still open when its text was refused as not a number; this one is
        // then not opened, so that text is not lost.
        if (inPlaceEditor(window))
            return false;
    }

    TextPropsState props = s.textProps;
    loadTextProps(cell, props);
    // Both lambdas hold the session, so it lives as long as the editor keeps its callbacks.
    auto session =
        std::make_shared<TypingSession>(TypingSession{window, row, column, s.grid.get(), {}});
    auto* editor = new InPlaceTextEditor(window.canvas, static_cast<int>(MaxCellTextUnits));
    session->editor = editor;
    editor->setObjectName(EditorName);
    editor->setProperty("row", row);
    editor->setProperty("column", column);
    editor->setAccessibleName(QStringLiteral("Text of the box"));
    editor->setFont(zoomedBoxFont(window, cell));
    QPalette palette = editor->palette();
    // A box with no fill shows the paper colour, so the editor looks the same as the box on the
    // canvas.
    const Colour back = cell.backColour == NoFillColour ? s.grid->paperColour : cell.backColour;
    palette.setColor(QPalette::Base, qtColour(back));
    palette.setColor(QPalette::Window, qtColour(back));
    palette.setColor(QPalette::Text, qtColour(cell.textColour));
    editor->setPalette(palette);
    QTextOption option = editor->document()->defaultTextOption();
    option.setAlignment(editorAlignment(props.alignment));
    editor->document()->setDefaultTextOption(option);
    editor->setPlainText(QString::fromStdU16String(cellText(cell)));
    editor->moveCursor(QTextCursor::End);
    // A box narrower than a few letters still leaves room to see what is typed.
    const int minWidth = QFontMetrics(editor->font()).averageCharWidth() * 6;
    editor->placeOver(window.canvas->toWidget(textAreaOnCanvas(s, row, column)), minWidth,
                      window.canvas->height());
    editor->onKeep = [session] { keep(*session); };
    editor->onDrop = [session] { drop(*session); };
    window.statusBar()->showMessage(QString::fromStdString(typingText(TypingText::EditingHint)));
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}
