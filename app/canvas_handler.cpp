#include "app/canvas_handler.h"

#include "app/canvas_area.h"
#include "app/canvas_dialogs.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/picture_choosers.h"
#include "app/type_in_place.h"
#include "app/view_scroll.h"
#include "document/box_master.h"
#include "document/box_selection.h"
#include "document/cell_marking.h"
#include "document/chart_commands.h"
#include "document/undo_store.h"
#include "ui/canvas_widget.h"
#include "ui/colour_caught_dialog.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct CanvasHandler {
    MainWindow& window;
    CanvasDialogs dialogs;
    // The cell a left press of the cell selector began on, while the button is held, and
    // the rectangle a drag from it has selected so far.
    std::optional<CellPlace> pressedCell;
    std::optional<CellRectangle> dragged;
};

void repaint(CanvasHandler& h)
{
    EditorState& s = h.window.state;
    repaintTable(s.view, *s.grid, s.painter, h.window.messages);
}

// A scroll step changes no cell, so the bitmap painted last, shown at the new offset, is
// what a full repaint would show. (The character set, which the menu changes without a
// repaint, selects no other glyphs on this platform.)
void refreshScrolledView(CanvasHandler& h)
{
    showTableAtViewOffset(h.window);
    repaintRuler(h.window);
}

void cellChanged(CanvasHandler& h)
{
    h.window.state.modified = true;
    repaint(h);
    refreshDocumentState(h.window);
}

// After a dialog or chooser the keys belong to the canvas again (Ctrl+Z straight after
// typing a text), also where no window manager hands the focus back.
void takeBackFocus(CanvasHandler& h)
{
    if (h.window.ended)
        return;
    h.window.activateWindow();
    h.window.canvas->setFocus();
}

void selectOrMark(CanvasHandler& h, CellPlace at)
{
    EditorState& s = h.window.state;
    startPlainClick(s.editing, *s.grid, s.boxSelection);
    toggleSelection(*s.grid, at.row, at.column);
    if (insideTable(*s.grid, at.row, at.column))
        markCell(s.editing, *s.grid, at.row, at.column);
    notePlainClick(*s.grid, s.boxSelection, at.row, at.column);
    repaint(h);
}

// Ctrl+click adds a box to the boxes chosen for Connect boxes, or takes it out; anywhere
// else it is a plain click.
void chooseBoxOrClick(CanvasHandler& h, CellPlace at)
{
    EditorState& s = h.window.state;
    if (toggleChosenBox(s.editing, *s.grid, s.boxSelection, at.row, at.column))
        repaint(h);
    else
        selectOrMark(h, at);
}

// The cell under a point of a drag, kept inside the table, so that a drag past its edge
// selects up to the edge.
std::optional<CellPlace> dragCell(const EditorState& s, int x, int y)
{
    const std::optional<CellPlace> at = cellAtCanvasPoint(
        *s.grid, s.view, std::max(x, s.view.viewOffsetX), std::max(y, s.view.viewOffsetY));
    if (!at || s.grid->rows <= 0 || s.grid->columns <= 0)
        return std::nullopt;
    return CellPlace{std::min(at->row, s.grid->rows - 1),
                     std::min(at->column, s.grid->columns - 1)};
}

// A press-drag-release of the cell selector selects the rectangle between the cell pressed
// and the one under the pointer; the selection follows the pointer cell by cell. The click
// the press made is replaced by it, so a press and release on one cell stays a click.
void dragTo(CanvasHandler& h, int x, int y)
{
    EditorState& s = h.window.state;
    if (!h.pressedCell || !s.tableOpen || s.leftTool != 1)
        return;
    const std::optional<CellPlace> at = dragCell(s, x, y);
    if (!at || (!h.dragged && at->row == h.pressedCell->row && at->column == h.pressedCell->column))
        return;
    const CellRectangle r{
        std::min(at->row, h.pressedCell->row), std::min(at->column, h.pressedCell->column),
        std::max(at->row, h.pressedCell->row), std::max(at->column, h.pressedCell->column)};
    if (h.dragged && h.dragged->top == r.top && h.dragged->left == r.left &&
        h.dragged->bottom == r.bottom && h.dragged->right == r.right)
        return;
    h.dragged = r;
    s.boxSelection = {};
    selectRectangle(s.editing, *s.grid, r);
    repaint(h);
}

void editTextAndColours(CanvasHandler& h, CellPlace at)
{
    EditorState& s = h.window.state;
    const CellRecord& cell = s.grid->at(at.row, at.column);
    if (cell.inTable != 1 || s.propertiesOpen || !insideTable(*s.grid, at.row, at.column))
        return;
    if (cell.merge == NotMerged && cell.cancelled == 0) {
        s.propertiesOpen = true;
        const bool written = h.dialogs.textProperties(at.row, at.column);
        s.propertiesOpen = false;
        takeBackFocus(h);
        if (written && !h.window.ended)
            cellChanged(h);
    }
}

// Puts the picture at path in the table cell at, as the picture tool does: one undo step.
void placePicture(CanvasHandler& h, CellPlace at, const std::string& path)
{
    EditorState& s = h.window.state;
    if (path.empty() || !insideTable(*s.grid, at.row, at.column) ||
        std::as_const(*s.grid).at(at.row, at.column).inTable != 1)
        return;
    takeSnapshot(s.undo, *s.grid);
    CellRecord& cell = s.grid->at(at.row, at.column);
    // The colour after the bar is what shows behind a transparent picture; a cell that
    // already shows a picture passes on its -2.
    assignText(cell.picture, path + "|" + std::to_string(cell.backColour));
    cell.backColour = NoFillColour;
    cellChanged(h);
}

void insertPicture(CanvasHandler& h, CellPlace at)
{
    EditorState& s = h.window.state;
    if (s.grid->at(at.row, at.column).inTable != 1)
        return;
    const std::string path = choosePicture(s, h.window.messages);
    takeBackFocus(h);
    // The table may have changed while the chooser was open.
    placePicture(h, at, path);
}

bool endsWith(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    for (std::size_t k = 0; k < suffix.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + k])) !=
            suffix[k])
            return false;
    return true;
}

// Files dropped on the window: a work file is opened (after the unsaved-changes question), a
// picture dropped on a box goes into the box as the picture tool puts it.
void filesDropped(CanvasHandler& h, const std::vector<std::string>& files, int x, int y)
{
    if (files.empty())
        return;
    const std::string& file = files.front();
    if (endsWith(file, ".qvtb")) {
        openWorkFile(h.window, file);
        return;
    }
    EditorState& s = h.window.state;
    const bool picture = endsWith(file, ".jpg") || endsWith(file, ".jpeg") ||
                         endsWith(file, ".png") || endsWith(file, ".gif") || endsWith(file, ".bmp");
    if (!picture || !s.tableOpen)
        return;
    const std::optional<CellPlace> at = cellAtCanvasPoint(*s.grid, s.view, x, y);
    if (!at || !insideTable(*s.grid, at->row, at->column))
        return;
    const auto [row, column] = boxMaster(*s.grid, at->row, at->column);
    placePicture(h, CellPlace{row, column}, file);
}

void insertIcon(CanvasHandler& h, CellPlace at)
{
    EditorState& s = h.window.state;
    const std::string path = chooseIcon(s, h.window.messages);
    takeBackFocus(h);
    if (path.empty() || !insideTable(*s.grid, at.row, at.column))
        return;
    CellRecord placed = s.grid->at(at.row, at.column);
    assignText(placed.icon, path);
    if (placed == std::as_const(*s.grid).at(at.row, at.column))
        return;
    takeSnapshot(s.undo, *s.grid);
    s.grid->at(at.row, at.column) = placed;
    cellChanged(h);
}

void leftPress(CanvasHandler& h, int x, int y)
{
    EditorState& s = h.window.state;
    if (!s.tableOpen)
        return;
    const std::optional<CellPlace> at = cellAtCanvasPoint(*s.grid, s.view, x, y);
    // The icon tool acts on free cells too, but records past the table in use stay as they
    // are: nothing reads them, and a saved table must not carry them.
    if (!at || !insideTable(*s.grid, at->row, at->column))
        return;
    // A box answers anywhere inside it: the tools act on its master, the one cell of the box
    // that is drawn and saved with the box's text, picture and icon.
    const auto [row, column] = boxMaster(*s.grid, at->row, at->column);
    const CellPlace box{row, column};
    switch (s.leftTool) {
    case 1:
        if (h.window.canvas->pressModifiers() & Qt::ControlModifier) {
            chooseBoxOrClick(h, box);
        } else {
            selectOrMark(h, box);
            h.pressedCell = *at;
        }
        break;
    case 2:
        editTextAndColours(h, box);
        break;
    case 3:
        insertPicture(h, box);
        break;
    case 4:
        insertIcon(h, box);
        break;
    default:
        break;
    }
}

void rightPress(CanvasHandler& h, int x, int y)
{
    EditorState& s = h.window.state;
    if (!s.tableOpen)
        return;
    if (s.rightTool == 1) {
        const Raster& shown = s.view.screenBuffer;
        if (x < 0 || y < 0 || x >= rasterWidth(shown) || y >= rasterHeight(shown))
            return;
        s.capturedColour = pixelAt(shown, x, y);
        openColourCaughtDialog(s.capturedColour, &h.window);
    } else if (s.rightTool == 2 && !s.favouritesOpen) {
        s.favouritesOpen = true;
        h.dialogs.favouriteColours();
        s.favouritesOpen = false;
    }
}

} // namespace

std::optional<CellPlace> cellAtCanvasPoint(const TableGrid& grid, const TableView& view, int x,
                                           int y)
{
    const int across = x - view.viewOffsetX;
    const int down = y - view.viewOffsetY;
    const int pitchX = grid.separation + grid.cellWidth;
    const int pitchY = grid.separation + grid.cellHeight;
    // Above the table (the paper band after scrolling up past the top) is no cell, not row 0.
    if (across < 0 || down < 0 || pitchX <= 0 || pitchY <= 0)
        return std::nullopt;
    const CellPlace at{down / pitchY, across / pitchX};
    if (at.row >= GridSize || at.column >= GridSize)
        return std::nullopt;
    return at;
}

CanvasDialogs editorCanvasDialogs(MainWindow& window)
{
    MainWindow* w = &window;
    return {[w](int row, int column) {
                return runTextPropertiesFromCanvas(w->state, w->messages, row, column);
            },
            [w] { runFavouriteColoursFromCanvas(w->state, w->messages); }};
}

void installCanvasHandler(MainWindow& window, CanvasDialogs dialogs)
{
    auto h = std::make_shared<CanvasHandler>(CanvasHandler{window, std::move(dialogs), {}, {}});
    CanvasWidget& canvas = *window.canvas;
    canvas.onMousePress = [h](int x, int y, Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            h->pressedCell.reset();
            h->dragged.reset();
            leftPress(*h, x, y);
        } else if (button == Qt::RightButton)
            rightPress(*h, x, y);
    };
    canvas.onMouseRelease = [h](int, int, Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        h->pressedCell.reset();
        h->dragged.reset();
        h->window.canvas->setCursor(Qt::ArrowCursor);
    };
    canvas.onMouseDrag = [h](int x, int y) { dragTo(*h, x, y); };
    // A double click anywhere on a box types its text in place.
    canvas.onMouseDoubleClick = [h](int x, int y, Qt::MouseButton button) {
        const EditorState& s = h->window.state;
        const std::optional<CellPlace> at = cellAtCanvasPoint(*s.grid, s.view, x, y);
        if (button == Qt::LeftButton && at)
            beginTypingInPlace(h->window, at->row, at->column);
    };
    canvas.onWheel = [h](int steps) {
        const int notch = steps > 0 ? 1 : -1;
        for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
            scrollForWheel(notch, h->window.state.view.viewOffsetY, scrollBound(h->window));
        refreshScrolledView(*h);
    };
    window.filesDropped = [h](const std::vector<std::string>& files, int x, int y) {
        filesDropped(*h, files, x, y);
    };
    window.canvasKeys = [h](int key, Qt::KeyboardModifiers) {
        if (!scrollForKey(key, h->window.state.view.viewOffsetY, scrollBound(h->window)))
            return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
                   key == Qt::Key_PageUp;
        refreshScrolledView(*h);
        return true;
    };
}

void installCanvasHandler(MainWindow& window)
{
    installCanvasHandler(window, editorCanvasDialogs(window));
}
