#pragma once

#include "document/cell_spans.h"

#include <array>
#include <cstdint>

// The marking of table cells fed by the canvas: all zero when no sequence is under way.
// across and down are the direction fixed by the second click (at most one is set);
// refAcross and refDown are the spans of the second cell, which every later cell must share.
struct MarkSequence {
    std::int16_t count = 0;
    std::int16_t firstRow = 0;
    std::int16_t firstColumn = 0;
    std::int32_t across = 0;
    std::int32_t down = 0;
    std::int16_t refAcross = 0;
    std::int16_t refDown = 0;
};

// The fifteen switches that choose what Paste copies, in the order of the settings file:
// background colour, text colour, font, size, bold, italic, underline, strikeout, leading,
// text, picture, icon, alignment, number format, numeric text. 1 is on.
using CopyConfig = std::array<std::int32_t, 15>;

enum CopySwitch : int {
    CopyBackColour,
    CopyTextColour,
    CopyFont,
    CopySize,
    CopyBold,
    CopyItalic,
    CopyUnderline,
    CopyStrikeout,
    CopyLeading,
    CopyText,
    CopyPicture,
    CopyIcon,
    CopyAlignment,
    CopyNumberFormat,
    CopyNumericText,
};

// What the cell commands keep between clicks and commands.
struct EditingState {
    MarkSequence marks;
    std::int16_t sourceRow = 0;
    std::int16_t sourceColumn = 0;
    bool copyAvailable = false;
    bool selectAllOn = false;
    CopyConfig copyConfig{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Scratch for the span check of every marking click; its content means nothing between
    // clicks.
    CellSpans spans;
};
