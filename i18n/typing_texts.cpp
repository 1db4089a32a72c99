/*
 * Holds the status-bar texts shown while a box's text is typed in place, as a fixed table with one
 * row per TypingText value and one column per language. It returns a copy of the chosen cell. The
 * overload without a language reads the current language and passes it on.
 */
#include "i18n/typing_texts.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// Rows must stay in the order of the TypingText enumerators, since the enumerator's value is the
// row index. The UTF-8 escapes are split into separate literals wherever the next letter is a hex
// digit, which the escape would otherwise swallow.
constexpr std::array<Texts, 2> table{{
    // EditingHint
    {"Escriba el texto. Intro: nueva l\xC3\xADnea; Ctrl+Intro o un clic fuera: guardar el texto; "
     "Esc: cancelar.",
     "Escreva o texto. Enter: nova linha; Ctrl+Enter ou um clique fora: manter o texto; Esc: "
     "cancelar.",
     "Tapez le texte. Entr\xC3\xA9"
     "e : nouvelle ligne ; Ctrl+Entr\xC3\xA9"
     "e ou un clic ailleurs : garder le texte ; \xC3\x89"
     "chap : annuler.",
     "Text eingeben. Eingabe: neue Zeile; Strg+Eingabe oder ein Klick daneben: Text \xC3\xBC"
     "bernehmen; Esc: abbrechen.",
     "Type the text. Enter: new line; Ctrl+Enter or a click elsewhere: keep the text; Escape: "
     "cancel.",
     "Scrivi il testo. Invio: nuova riga; Ctrl+Invio o un clic altrove: conferma il testo; Esc: "
     "annulla."},
    // NotANumber
    {"Esta celda muestra un n\xC3\xBAmero con formato: escriba solo cifras y separadores, o pulse "
     "Esc para cancelar.",
     "Esta c\xC3\xA9lula mostra um n\xC3\xBAmero formatado: escreva s\xC3\xB3 algarismos e "
     "separadores, ou prima Esc para cancelar.",
     "Cette case affiche un nombre format\xC3\xA9 : tapez uniquement des chiffres et des "
     "s\xC3\xA9parateurs, ou \xC3\x89"
     "chap pour annuler.",
     "Diese Zelle zeigt eine formatierte Zahl: nur Ziffern und Trennzeichen eingeben oder mit Esc "
     "abbrechen.",
     "This box shows a formatted number: type only digits and separators, or press Escape to "
     "cancel.",
     "Questa cella mostra un numero formattato: scrivi solo cifre e separatori, oppure premi Esc "
     "per annullare."},
}};

} // namespace

std::string typingText(TypingText text, LanguageId language)
{
    // text must be one of the enumerators, because the cast value indexes the table directly.
    const int row = static_cast<int>(text);
    // Language ids 1 to 6 map to columns 0 to 5, so language 5 gives column 4. Any other number
    // falls back to column 0, Spanish.
    const int column = language >= 1 && language <= 6 ? language - 1 : 0;
    return std::string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

std::string typingText(TypingText text)
{
    return typingText(text, currentLanguage());
}
