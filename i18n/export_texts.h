#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>

// What a picture export says it wrote, beyond the catalogue's bitmap and JPEG texts, in the
// six languages of the catalogue.
enum class ExportText : int {
    CutExportedAs, // %1: the format written ("PNG", "PDF")
    SavedAs,       // %1: the file written
    ExportPngItem,
    ExportPdfItem,
    ExportSvgItem,
    PrintItem,
    PngPicture, // file chooser filters
    PdfDocument,
    SvgDrawing,
    PictureScale, // the question of the PNG export's scale
    PrintFailed,  // %1: the document's title
};

// The text in the given language (Spanish for an unknown one) with "%1" replaced by value.
std::string exportText(ExportText text, LanguageId language, std::string_view value);
// The same in the current language.
std::string exportText(ExportText text, std::string_view value);
