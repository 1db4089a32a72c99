#include "i18n/editor_texts.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

constexpr std::array<Texts, 1> table{{
    // SaveBeforeReplacing
    {"La tabla tiene cambios sin guardar. \xC2\xBFGuardarlos antes ?",
     "A tabela tem altera\xC3\xA7\xC3\xB5"
     "es n\xC3\xA3o gravadas. Grav\xC3\xA1-las antes ?",
     "Le tableau a des modifications non enregistr\xC3\xA9"
     "es. Les enregistrer d'abord ?",
     "Die Tabelle hat ungespeicherte \xC3\x84nderungen. Zuerst speichern ?",
     "The table has changes that are not saved. Save them first ?",
     "La tabella ha modifiche non salvate. Salvarle prima ?"},
}};

} // namespace

std::string editorText(EditorText text, LanguageId language)
{
    const int row = static_cast<int>(text);
    const int column = language >= 1 && language <= 6 ? language - 1 : 0;
    return std::string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

std::string editorText(EditorText text)
{
    return editorText(text, currentLanguage());
}
