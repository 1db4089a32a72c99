#pragma once

#include "i18n/message_catalog.h"

#include <string>

// The texts of the tool bar, the status bar and what the canvas tells screen readers, in the
// six languages of the catalogue.
enum class BarText : int {
    ToolBarTitle,
    // The tool bar's buttons: the six mouse tools, then the commands.
    CellSelectorTip,
    EditTextTip,
    InsertImageTip,
    InsertIconTip,
    CaptureColourTip,
    FavouriteColoursTip,
    NewTip,
    OpenTip,
    SaveTip,
    UndoTip,
    RedoTip,
    MakeBoxTip,
    ConnectBoxesTip,
    ImportChartTip,
    ExportTip,
    // What a click of each tool does, for the status bar.
    CellSelectorHint,
    EditTextHint,
    InsertImageHint,
    InsertIconHint,
    CaptureColourHint,
    FavouriteColoursHint,
    // The cell under the pointer: %1 the row, %2 the column, both counted from 1.
    CellPlace,
    FreeCell,
    TableCell,
    // %1 columns across, %2 rows down.
    Box,
    CancelledCell,
    OutsideTable,
    // The canvas for screen readers, and the name of a box without text.
    CanvasName,
    EmptyBox,
    // Added to the cell under the pointer when its box cannot show all of its text.
    TextCut,
};

// The text in the given language (Spanish for an unknown one).
std::string barText(BarText text, LanguageId language);
// The same in the current language.
std::string barText(BarText text);
