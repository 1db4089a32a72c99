#pragma once

#include "i18n/message_catalog.h"

#include <string>

// The texts of the zoom: its menu, its three commands and the zoom box of the status bar,
// in the six languages of the catalogue.
enum class ZoomText : int {
    ViewMenu,
    ZoomIn,
    ZoomOut,
    ActualSize,
    ZoomBox,
};

// The text in the given language (Spanish for an unknown one).
std::string zoomText(ZoomText text, LanguageId language);
// The same in the current language.
std::string zoomText(ZoomText text);
