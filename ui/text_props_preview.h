#pragma once

#include "document/text_props_state.h"

#include <QImage>
#include <QSize>

// The preview of the text properties dialog: the word "Test" of the current language at
// (4, 4), in the style's face, size, weight, styles and text colour, on its background.
// The leading flag makes the size name the whole character cell, so its letters come out
// smaller, exactly as the canvas draws the cell.
QImage drawTextPropsPreview(const StyleSet& style, QSize size);

// A colour as a swatch or the preview shows it: "no fill" (a cell showing a picture) shows
// as white.
int shownColour(int colour);
