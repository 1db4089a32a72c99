/*
 * Fills the status bar with two labels. A stretching left label holds the hints of the current
 * tools. A permanent right label describes the cell under the pointer, kept current by the
 * canvas's mouse-move and leave callbacks.
 */
#include "app/status_bar.h"

#include "app/canvas_handler.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "document/box_master.h"
#include "document/cell_marking.h"
#include "document/cell_record.h"
#include "document/cell_spans.h"
#include "i18n/bar_texts.h"
#include "i18n/editor_texts.h"
#include "render/cell_text_cut.h"
#include "ui/canvas_widget.h"

#include <QLabel>
#include <QStatusBar>

#include <memory>
#include <optional>

namespace {

// Tools 2, 3 and 4 have their own hints; every other number shows the cell selector's hint.
BarText leftHint(int tool)
{
    switch (tool) {
    case 2:
        return BarText::EditTextHint;
    case 3:
        return BarText::InsertImageHint;
    case 4:
        return BarText::InsertIconHint;
    default:
        return BarText::CellSelectorHint;
    }
}

std::string kindOf(const TableGrid& grid, int row, int column, int charsetCode)
{
    if (!insideTable(grid, row, column))
        return barText(BarText::OutsideTable);
    const CellRecord& cell = grid.at(row, column);
    if (cell.inTable != 1)
        return barText(BarText::FreeCell);
    const auto [masterRow, masterColumn] = boxMaster(grid, row, column);
    const CellRecord& master = grid.at(masterRow, masterColumn);
    // A cell counts as cancelled when either it or its box's master is cancelled.
    if (cell.cancelled != 0 || master.cancelled != 0)
        return barText(BarText::CancelledCell);
    // The spans are computed afresh for the whole grid on every call, that is, on each pointer
    // move over a live table cell.
    auto spans = std::make_unique<CellSpans>();
    computeSpans(grid, grid.rows, grid.columns, *spans);
    // Spans count only the extra cells, so spans of 0 and 0 give a plain table cell, and spans of
    // 2 and 1 give a box of 3 by 2.
    const int across = spans->acrossOf(masterRow, masterColumn) + 1;
    const int down = spans->downOf(masterRow, masterColumn) + 1;
    std::string kind =
        across == 1 && down == 1
            ? barText(BarText::TableCell)
            : fillIn(barText(BarText::Box), std::to_string(across), std::to_string(down));
    if (isCellTextCut(grid, masterRow, masterColumn, charsetCode))
        kind += "; " + barText(BarText::TextCut);
    return kind;
}

} // namespace

std::string cellDescription(const EditorState& s, int x, int y)
{
    if (!s.tableOpen)
        return {};
    const std::optional<CellPlace> at = cellAtCanvasPoint(*s.grid, s.view, x, y);
    if (!at)
        return {};
    // Rows and columns are shown counted from 1, so grid row 2 reads as 3.
    return fillIn(barText(BarText::CellPlace), std::to_string(at->row + 1),
                  std::to_string(at->column + 1)) +
           ": " + kindOf(*s.grid, at->row, at->column, s.painter.charsetCode);
}

void buildStatusBar(MainWindow& w)
{
    QStatusBar* bar = w.statusBar();
    bar->setSizeGripEnabled(false);
    w.toolHint = new QLabel(bar);
    w.toolHint->setObjectName("toolHint");
    w.pointerCell = new QLabel(bar);
    w.pointerCell->setObjectName("pointerCell");
    w.pointerCell->setContentsMargins(0, 0, 6, 0);
    bar->addWidget(w.toolHint, 1);
    bar->addPermanentWidget(w.pointerCell);
    showToolHint(w);
    MainWindow* window = &w;
    w.canvas->onMouseMove = [window](int x, int y) { showCellUnderPointer(*window, x, y); };
    w.canvas->onLeave = [window] { forgetCellUnderPointer(*window); };
}

void showToolHint(MainWindow& w)
{
    // Returns quietly when called before buildStatusBar has made the label.
    if (!w.toolHint)
        return;
    // Right tool 2 gets the favourite colours hint; any other right tool gets the capture colour
    // hint.
    const BarText right =
        w.state.rightTool == 2 ? BarText::FavouriteColoursHint : BarText::CaptureColourHint;
    w.toolHint->setText(
        QString::fromStdString(barText(leftHint(w.state.leftTool)) + "  " + barText(right)));
}

void showCellUnderPointer(MainWindow& w, int x, int y)
{
    if (w.pointerCell)
        w.pointerCell->setText(QString::fromStdString(cellDescription(w.state, x, y)));
}

void forgetCellUnderPointer(MainWindow& w)
{
    if (w.pointerCell)
        w.pointerCell->clear();
}
