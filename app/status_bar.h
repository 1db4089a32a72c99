#pragma once

#include <string>

class MainWindow;
struct EditorState;

// The status bar: on the left what a click of the current tools does, on the right the cell
// under the pointer. Messages shown for a while (typing in place) cover the hint only.
void buildStatusBar(MainWindow& window);
// The hint of the current left and right tools, in the current language.
void showToolHint(MainWindow& window);
// The cell under the canvas point (x, y), or nothing outside the canvas.
void showCellUnderPointer(MainWindow& window, int x, int y);
void forgetCellUnderPointer(MainWindow& window);

// "Row 3, column 5: table cell", counted from 1, for the canvas point (x, y); empty where no
// table is open or the point lies on no cell of the grid.
std::string cellDescription(const EditorState& state, int x, int y);
