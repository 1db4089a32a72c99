#pragma once

#include <array>
#include <cstdint>

// The marking of table cells fed by the canvas: all zero when no sequence is under way.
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

// What the cell commands keep between clicks and commands.
struct EditingState {
    MarkSequence marks;
    std::int16_t sourceRow = 0;
    std::int16_t sourceColumn = 0;
    bool copyAvailable = false;
    bool selectAllOn = false;
    CopyConfig copyConfig{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
