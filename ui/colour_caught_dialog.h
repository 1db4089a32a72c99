#pragma once

#include "document/colour.h"

#include <QString>

class QDialog;
class QWidget;

// "&H" and the colour value in eight upper-case hexadecimal digits, blue first as the value
// holds it: white reads &H00FFFFFF, pure red &H000000FF.
QString colourCaughtLabel(Colour colour);

// Shows the colour just captured in a small window above the others and returns at once;
// the window closes only through its Accept button and deletes itself. Each capture opens
// its own window.
QDialog* openColourCaughtDialog(Colour captured, QWidget* parent = nullptr);
