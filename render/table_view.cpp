/*
 * Builds the two canvas-sized rasters and refreshes them: the table bitmap is painted whole
 * (paper, page frame, cells at offset 2, 2), copied into the screen buffer at the vertical scroll
 * offset, then passed to showOnCanvas when set.
 */
#include "render/table_view.h"

#include "document/table_grid.h"
#include "render/page_frame.h"
#include "render/table_painter.h"

TableView makeTableView()
{
    TableView view;
    view.tableBitmap = createRaster(CanvasSize, CanvasSize);
    view.screenBuffer = createRaster(CanvasSize, CanvasSize);
    clearRaster(view.tableBitmap, White);
    clearRaster(view.screenBuffer, White);
    return view;
}

void clearToPaper(Raster& r, const TableGrid& grid)
{
    clearRaster(r, grid.paperColour);
}

void clearToBackground(Raster& r, Colour favouriteBackground)
{
    clearRaster(r, favouriteBackground);
}

void showTable(TableView& view, int y)
{
    copyRaster(view.tableBitmap, view.screenBuffer, 0, y);
}

void paintCanvas(Raster& tableBitmap, const TableGrid& grid, PainterState& painter,
                 MessageService& messages)
{
    clearToPaper(tableBitmap, grid);
    drawPageFrame(tableBitmap);
    paintTable(tableBitmap, grid, grid.columns, grid.rows, 2, 2, grid.lineColour, painter,
               messages);
}

void repaintTable(TableView& view, const TableGrid& grid, PainterState& painter,
                  MessageService& messages)
{
    // Cleared first so that wherever the shifted bitmap does not reach, the buffer shows paper
    // rather than the previous frame.
    clearToPaper(view.screenBuffer, grid);
    paintCanvas(view.tableBitmap, grid, painter, messages);
    showTable(view, view.viewOffsetY);
    if (view.showOnCanvas)
        view.showOnCanvas(view.screenBuffer);
}
