/*
 * Returns the texts of the zoom menu, its commands and the status-bar zoom box from a fixed table,
 * row by ZoomText and column by language, copied into a new string. The overload without a
 * language uses the current one.
 */
#include "i18n/zoom_texts.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

constexpr std::array<Texts, 5> table{{
    // ViewMenu
    {"Ver", "Exibir", "Affichage", "Ansicht", "View", "Visualizza"},
    // ZoomIn
    {"Acercar", "Ampliar", "Zoom avant", "Vergrößern", "Zoom in", "Ingrandisci"},
    // ZoomOut
    {"Alejar", "Reduzir", "Zoom arrière", "Verkleinern", "Zoom out", "Riduci"},
    // ActualSize
    {"Tamaño real (100%)", "Tamanho real (100%)", "Taille réelle (100 %)", "Originalgröße (100 %)",
     "Actual size (100%)", "Dimensioni reali (100%)"},
    // ZoomBox
    {"Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom"},
}};

} // namespace

std::string zoomText(ZoomText text, LanguageId language)
{
    const int row = static_cast<int>(text);
    // Ids outside 1 to 6 fall back to column 0, Spanish. Row order must match the ZoomText
    // enumerators, whose values index the table.
    const int column = language >= 1 && language <= 6 ? language - 1 : 0;
    return std::string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

std::string zoomText(ZoomText text)
{
    return zoomText(text, currentLanguage());
}
