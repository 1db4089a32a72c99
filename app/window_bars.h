#pragma once

class MainWindow;

// The tool bar and the status bar of the main window. The window grows by their height; the
// client area with the canvas and the rulers keeps its size and place.
void buildWindowBars(MainWindow& window);
// After every command: the buttons' states, the tool hint, the cell under the pointer.
void refreshWindowBars(MainWindow& window);
// After the menu bar was built again (language, favourite background, recent files).
void retranslateWindowBars(MainWindow& window);
