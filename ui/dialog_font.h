#pragma once

#include <QFont>

// The lettering of the dialogs: "MS Sans Serif" bold at a size in points. Where that face is
// missing, a sans serif of similar width stands in, since every label has a fixed pixel size
// laid out for it; the size is set in pixels (at 96 dots per inch) for the same reason.
QFont dialogBoldFont(int points);
