#pragma once

class MainWindow;
class QAction;
class QToolBar;

// The standard tool bar under the menus: the six mouse tools as checkable buttons, then New,
// Open, Save, Undo, Redo, Make box, Connect boxes, Import chart and Export. Each button runs
// the command of its menu item and shows that item's state (greyed, checked), whichever way
// the state was set.
QToolBar* buildToolBar(MainWindow& window);
// After the menu bar was built again: texts in the current language, the drop-down menus of
// New and Export, and the states of the new items.
void refreshToolBar(MainWindow& window);
// Gives every button the state its menu item shows now.
void showToolBarStates(MainWindow& window);
// The button of a command id; null for an id the bar does not hold.
QAction* toolBarAction(const MainWindow& window, int commandId);
