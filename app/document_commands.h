#pragma once

#include <string>

class MainWindow;

// Save, Record file and what follows whenever the open table or its file changes: the window
// title, the Undo and Redo items, the recent files and the recovery copy.

// Save: writes the table into the file it was opened from or last saved to, at once; a table
// that has no file yet goes through Record file. True when the table was written.
bool saveFile(MainWindow& window);
// Record file ("save as"): the chooser opens in the open file's folder with its name
// proposed. True when the table was written.
bool recordFile(MainWindow& window);
// Reads the work file at path after the unsaved-changes question (a dropped file, a recent
// file); one that no longer exists is named. True when it was read.
bool openWorkFile(MainWindow& window, const std::string& path);
// Reads the recent file of the item (FirstRecentFileItem + k) after the unsaved-changes
// question; one that no longer exists is named, and dropped from the list.
void openRecentFile(MainWindow& window, int index);

// After a table was read from or written to path: it becomes the open file and the first
// recent file.
void tableFileChanged(MainWindow& window, const std::string& path);
// After anything that may have changed the table, its file or its undo history.
void refreshDocumentState(MainWindow& window);

// "chart.qvtb * - Organization chart" while changes are unsaved, without the mark when not,
// and the caption alone when the table has no file.
std::string windowTitle(const std::string& openFile, bool modified, const std::string& caption);
