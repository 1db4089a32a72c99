#pragma once

#include <functional>
#include <optional>

class MainWindow;
struct TableGrid;
struct TableView;

struct CellPlace {
    int row = 0;
    int column = 0;
};

// The record under a canvas pixel, from the table-level cell pitch and the view offset (the
// cells' drawn positions are not consulted). Nothing for a pixel above or left of the grid,
// beyond its 101 x 101 records, or when a loaded file gives no usable pitch.
std::optional<CellPlace> cellAtCanvasPoint(const TableGrid& grid, const TableView& view, int x,
                                           int y);

// The dialogs the canvas opens; the editor's own by default, replaceable in tests.
struct CanvasDialogs {
    // Runs the text properties dialog for a cell; true when it wrote the cell.
    std::function<bool(int row, int column)> textProperties;
    std::function<void()> favouriteColours;
};
CanvasDialogs editorCanvasDialogs(MainWindow& window);

// Puts the canvas handler in front of the window's canvas: the mouse tools on a press, the
// arrow cursor on a release, the scroll keys and the wheel. Escape stays with the window.
// Installing again replaces the handler.
void installCanvasHandler(MainWindow& window, CanvasDialogs dialogs);
void installCanvasHandler(MainWindow& window);
