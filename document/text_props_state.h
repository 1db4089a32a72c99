#pragma once

#include "document/cell_record.h"
#include "document/colour.h"

#include <cstdint>
#include <string>
#include <string_view>

// The nine fields of a cell's look, with the types of the cell record's fields.
struct StyleSet {
    Colour backColour = White;
    Colour textColour = Black;
    std::string fontName = "Times New Roman"; // UTF-8
    std::int16_t fontSize = 10;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
    std::int32_t strikeout = 0;
    std::int32_t leading = 0;

    bool operator==(const StyleSet&) const = default;
};

// What the text properties dialog edits, kept for the whole run. The canvas loads a cell into
// it before every opening; the alignment choice alone can outlive an opening (a cell whose
// alignment is not a valid code keeps the previous choice).
struct TextPropsState {
    StyleSet current;
    StyleSet working;
    std::u16string text;
    std::int16_t alignment = AlignLeft;
    std::int16_t numberFormat = 6;
    std::int32_t numericText = 0;
    std::int32_t accepted = 0;

    bool operator==(const TextPropsState&) const = default;
};

// Both style sets, the text, the number format and the numeric flag from the cell; the
// alignment only when it is one of the six codes.
void loadTextProps(const CellRecord& cell, TextPropsState& state);

// Back into the cell after an Accept: the number format and flag, the accepted style set, the
// text and the alignment. Fields are cut to what the record holds.
void storeTextProps(const TextPropsState& state, CellRecord& cell);

bool isAlignmentCode(int code);
