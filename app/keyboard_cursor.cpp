#include "app/keyboard_cursor.h"

#include "app/canvas_area.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/type_in_place.h"
#include "app/view_scroll.h"
#include "document/box_clearing.h"
#include "document/box_master.h"
#include "document/box_order.h"
#include "document/cell_record.h"
#include "document/cell_spans.h"
#include "i18n/bar_texts.h"
#include "i18n/editor_texts.h"
#include "render/cell_geometry.h"
#include "render/table_view.h"
#include "ui/canvas_widget.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Enter, the keypad's Enter and F2 type the focused box's text in place, as a double click
// does; with Ctrl or Alt they stay with the menus.
bool isTypingKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    return plain == Qt::NoModifier &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2);
}

// The canvas painter shifts every cell by two pixels.
constexpr int PaintOffset = 2;
// Room left between a box brought into view and the canvas edge.
constexpr int ScrollMargin = 8;

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

void report(MainWindow& w)
{
    const EditorState& s = w.state;
    if (!s.focusedBox) {
        w.canvas->reportToScreenReaders(qText(barText(BarText::CanvasName)), {});
        return;
    }
    const auto [row, column] = *s.focusedBox;
    const std::u16string_view text = cellTextView(s.grid->at(row, column));
    QString name = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    if (name.isEmpty())
        name = qText(barText(BarText::EmptyBox));
    const QString place = qText(
        fillIn(barText(BarText::CellPlace), std::to_string(row + 1), std::to_string(column + 1)));
    w.canvas->reportToScreenReaders(name, place);
}

// Scrolls as little as keeps the whole box (or its top, for one taller than the canvas) in
// sight, within the bounds the scroll keys keep.
void bringIntoView(MainWindow& w, int row, int column)
{
    EditorState& s = w.state;
    const QRect frame = boxFrameOnCanvas(s, row, column);
    // The page rows the canvas shows at its zoom and height.
    const int shown = visibleViewHeight(w);
    int offset = s.view.viewOffsetY;
    if (frame.bottom() + ScrollMargin >= shown)
        offset -= frame.bottom() + ScrollMargin - shown + 1;
    if (frame.top() - ScrollMargin < 0)
        offset -= frame.top() - ScrollMargin;
    offset = std::clamp(offset, -scrollBound(w), 0);
    if (offset == s.view.viewOffsetY)
        return;
    s.view.viewOffsetY = offset;
    showTableAtViewOffset(w);
    repaintRuler(w);
}

void clearFocusedBox(MainWindow& w)
{
    EditorState& s = w.state;
    if (!s.focusedBox || !s.tableOpen)
        return;
    const auto [row, column] = *s.focusedBox;
    if (!clearBox(s.editing, *s.grid, s.undo, row, column).cellsChanged)
        return;
    s.modified = true;
    repaintTable(s.view, *s.grid, s.painter, w.messages);
    refreshDocumentState(w);
    report(w);
}

} // namespace

QRect boxFrameOnCanvas(const EditorState& s, int row, int column)
{
    const TableGrid& grid = *s.grid;
    // The box's spans as the painter finds them.
    auto spans = std::make_unique<CellSpans>();
    computeSpans(grid, grid.rows, grid.columns, *spans);
    const int across = spans->acrossOf(row, column);
    const int down = spans->downOf(row, column);
    const int sep = grid.separation;
    const CellPlacement p{column * sep + PaintOffset, row * sep + PaintOffset, across * sep,
                          down * sep};
    const CellBox b = cellBox(grid.at(row, column), p);
    // The frame lies just outside the box's outline, so the outline itself stays visible.
    return QRect(QPoint(b.x1 - 2, b.y1 - 2 + s.view.viewOffsetY),
                 QPoint(b.x2 + 2, b.y2 + 2 + s.view.viewOffsetY));
}

void moveKeyboardCursor(MainWindow& w, bool forward)
{
    EditorState& s = w.state;
    if (!s.tableOpen)
        return;
    const auto next = nextBox(*s.grid, s.focusedBox, forward);
    s.focusedBox = next;
    if (next)
        bringIntoView(w, next->first, next->second);
    w.canvas->update();
    report(w);
}

void settleKeyboardCursor(MainWindow& w)
{
    EditorState& s = w.state;
    if (s.focusedBox) {
        const auto [row, column] = *s.focusedBox;
        const auto master = boxMaster(*s.grid, row, column);
        if (!s.tableOpen || !isBox(*s.grid, master.first, master.second))
            s.focusedBox.reset();
        else
            s.focusedBox = master;
        w.canvas->update();
    }
    report(w);
}

void installKeyboardCursor(MainWindow& window)
{
    MainWindow* w = &window;
    CanvasWidget& canvas = *window.canvas;
    canvas.onTab = [w](bool forward) { moveKeyboardCursor(*w, forward); };
    canvas.beforeMousePress = [w] {
        if (!w->state.focusedBox)
            return;
        w->state.focusedBox.reset();
        w->canvas->update();
        report(*w);
    };
    // Delete belongs to the focused box; while cells are marked it stays Clear cell's key.
    canvas.claimsKey = [w](int key, Qt::KeyboardModifiers modifiers) {
        const EditorState& s = w->state;
        if (!s.focusedBox)
            return false;
        if (isTypingKey(key, modifiers))
            return true;
        return key == Qt::Key_Delete && modifiers == Qt::NoModifier && s.editing.marks.count == 0;
    };
    canvas.onClaimedKey = [w](int key) {
        if (key == Qt::Key_Delete)
            clearFocusedBox(*w);
        else if (w->state.focusedBox)
            beginTypingInPlace(*w, w->state.focusedBox->first, w->state.focusedBox->second);
    };
    canvas.focusFrame = [w]() -> std::optional<QRect> {
        const EditorState& s = w->state;
        if (!s.focusedBox || !s.tableOpen)
            return std::nullopt;
        return boxFrameOnCanvas(s, s.focusedBox->first, s.focusedBox->second);
    };
    report(window);
}
