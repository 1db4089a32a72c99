#pragma once

class QDialog;

// The dialogs opened from the canvas have no owner and block nothing: the main window, its
// menus and the canvas keep working while one is open. They have a title bar without a close
// button; stayOnTop keeps the dialog above every other window.
void makeOwnerlessDialog(QDialog& dialog, bool stayOnTop);

// Shows the dialog and runs a local event loop until it has finished (or the application
// quits); answers the dialog's result code.
int runOwnerlessDialog(QDialog& dialog);
