/*
 * Moves a cell's look, text and number settings into the dialog state and back again.
 */
#include "document/text_props_state.h"

void loadTextProps(const CellRecord& cell, TextPropsState& state)
{
    StyleSet style;
    style.backColour = cell.backColour;
    style.textColour = cell.textColour;
    style.fontName = readText(cell.fontName);
    style.fontSize = cell.fontSize;
    style.bold = cell.bold;
    style.italic = cell.italic;
    style.underline = cell.underline;
    style.strikeout = cell.strikeout;
    style.leading = cell.leading;
    state.current = style;
    // Both style sets start as the cell's look; storeTextProps later writes back only current.
    state.working = style;
    state.text = cellText(cell);
    state.numberFormat = cell.numberFormat;
    state.numericText = cell.numericText;
    // An invalid stored alignment leaves the previous choice in place, and storeTextProps then
    // writes that choice into the cell.
    if (isAlignmentCode(cell.alignment))
        state.alignment = cell.alignment;
}

void storeTextProps(const TextPropsState& state, CellRecord& cell)
{
    const StyleSet& style = state.current;
    cell.numberFormat = state.numberFormat;
    cell.numericText = state.numericText;
    cell.backColour = style.backColour;
    cell.textColour = style.textColour;
    assignText(cell.fontName, style.fontName);
    cell.fontSize = style.fontSize;
    cell.bold = style.bold;
    cell.italic = style.italic;
    cell.underline = style.underline;
    cell.strikeout = style.strikeout;
    cell.leading = style.leading;
    assignCellText(cell, state.text);
    cell.alignment = state.alignment;
}

bool isAlignmentCode(int code)
{
    return code >= AlignLeft && code <= AlignVerticalCentred;
}
