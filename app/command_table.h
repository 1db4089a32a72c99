#pragma once

class MainWindow;

// Runs the command of a menu item or of the ruler button by its id; an id that is not a
// command is ignored.
void runCommand(MainWindow& window, int id);

// The steps the commands share.
void redrawRulers(MainWindow& window);
void showNewDocument(MainWindow& window);
// Gives a rebuilt menu bar the states of the editor: character set, copy switches,
// greying by table and copy, the tool marks.
void restoreMenuStates(MainWindow& window);
// Writes the preferences, the copy switches among them; false when they could not be written.
bool saveSettings(MainWindow& window);
// Builds the menu bar again (language, favourite background, recent files) with the states of
// the editor.
void rebuildMenus(MainWindow& window);
// Ends the window on any way out: keeps the preferences (saying so once when they cannot be
// written) and removes the recovery copy.
void endWindow(MainWindow& window);

// The three ways out. Exit writes the preferences; Escape and a close request of the window
// manager ask first whether to leave. With unsaved changes each then asks whether to save
// them: Save saves (and stays when the save did not happen), Discard leaves, Cancel stays.
void exitProgram(MainWindow& window);
void askToLeave(MainWindow& window);
// The questions of Escape and the close request; true when the window may end.
bool confirmLeaving(MainWindow& window);
// Before New, Read file or an import replaces a table with unsaved changes: asks whether to
// save them first. False when the user cancels or the save did not happen.
bool settleBeforeReplacing(MainWindow& window);
