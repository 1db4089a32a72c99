#pragma once

#include <string>

class MainWindow;
class MessageService;
struct EditorState;

// "Import chart from a list…" in the Organization chart menu, after Create line; never
// greyed. Its id follows the chart menu's own ids and is used by no other item.
constexpr int ImportChartItem = 3311;

// Asks for a list (a CSV or an outline) with the open chooser, lays the chart out with the
// font the cells draw in and shows it as a new table, as New does, marked as changed and
// without a file name. A refused list is named with its line at fault and leaves the open
// table, its undo levels and its changed flag as they were.
void importChartFromList(MainWindow& window);

// The open chooser for a list (CSV or outline), titled with the menu item's text without its
// ellipsis, starting in the last folder used. Empty when cancelled.
std::string chooseChartList(EditorState& state, MessageService& messages,
                            const std::string& menuItemText);
