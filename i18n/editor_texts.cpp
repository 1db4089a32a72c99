/*
 * Holds the editor's own messages in a fixed table, with one row per EditorText value and one
 * column per language, and turns a row and a language into a string the caller owns. editorText
 * picks the column and falls back to the first, Spanish, column for any language outside 1..6. The
 * one-argument overload asks currentLanguage for the language. fillIn then puts values in place of
 * %1 and %2, so a caller fetches a text first and fills it second.
 */
#include "i18n/editor_texts.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// The rows must stay in the order of the EditorText enumerators, because editorText uses an
// enumerator's value as the row index; the size of 8 matches the eight enumerators. A literal is
// split into adjacent pieces wherever a hex escape is followed by a letter that is also a hex
// digit, since a \x escape would otherwise take that letter in. The pieces join at compile time,
// so the split changes nothing in the text.
constexpr std::array<Texts, 8> table{{
    // UnsavedChanges
    {"La tabla tiene cambios sin guardar. \xC2\xBF"
     "Desea guardarlos?",
     "A tabela tem altera\xC3\xA7\xC3\xB5"
     "es n\xC3\xA3o gravadas. Deseja grav\xC3\xA1-las?",
     "Le tableau a des modifications non enregistr\xC3\xA9"
     "es. Voulez-vous les enregistrer ?",
     "Die Tabelle hat ungespeicherte \xC3\x84nderungen. M\xC3\xB6"
     "chten Sie sie speichern?",
     "The table has changes that are not saved. Do you want to save them?",
     "La tabella ha modifiche non salvate. Vuoi salvarle?"},
    // RedoItem
    {"Rehacer", "Refazer", "R\xC3\xA9tablir", "Wiederherstellen", "Redo", "Ripeti"},
    // SaveItem
    {"Guardar", "Gravar", "Enregistrer", "Speichern", "Save", "Salva"},
    // RecoveryOffer
    {"Cuadrivista no se cerr\xC3\xB3 correctamente. Hay una copia de recuperaci\xC3\xB3n de "
     "%1, escrita el %2.\r\n\xC2\xBFRestaurarla?",
     "O Cuadrivista n\xC3\xA3o foi fechado corretamente. H\xC3\xA1 uma c\xC3\xB3pia de "
     "recupera\xC3\xA7\xC3\xA3o de %1, escrita em %2.\r\nRestaur\xC3\xA1-la?",
     "Cuadrivista n'a pas \xC3\xA9t\xC3\xA9 ferm\xC3\xA9 correctement. Il existe une copie "
     "de r\xC3\xA9"
     "cup\xC3\xA9ration de %1, \xC3\xA9"
     "crite le %2.\r\nLa restaurer ?",
     "Cuadrivista wurde nicht ordnungsgem\xC3\xA4\xC3\x9F beendet. Es gibt eine "
     "Wiederherstellungskopie von %1, geschrieben am %2.\r\nWiederherstellen?",
     "Cuadrivista was not closed properly. There is a recovery copy of %1, written on "
     "%2.\r\nRestore it?",
     "Cuadrivista non \xC3\xA8 stato chiuso correttamente. C'\xC3\xA8 una copia di recupero "
     "di %1, scritta il %2.\r\nRipristinarla?"},
    // UntitledTable
    {"una tabla nueva nunca guardada", "uma tabela nova nunca gravada",
     "un nouveau tableau jamais enregistr\xC3\xA9", "einer neuen, nie gespeicherten Tabelle",
     "a new table that was never saved", "una nuova tabella mai salvata"},
    // RecoveryUnreadable
    {"La copia de recuperaci\xC3\xB3n %1 no se puede leer y se ha eliminado.",
     "A c\xC3\xB3pia de recupera\xC3\xA7\xC3\xA3o %1 n\xC3\xA3o pode ser lida e foi "
     "eliminada.",
     "La copie de r\xC3\xA9"
     "cup\xC3\xA9ration %1 est illisible et a \xC3\xA9t\xC3\xA9 supprim\xC3\xA9"
     "e.",
     "Die Wiederherstellungskopie %1 ist nicht lesbar und wurde entfernt.",
     "The recovery copy %1 cannot be read and has been removed.",
     "La copia di recupero %1 non \xC3\xA8 leggibile ed \xC3\xA8 stata eliminata."},
    // SettingsNotWritten
    {"No se pudieron guardar las preferencias en %1.",
     "N\xC3\xA3o foi poss\xC3\xADvel gravar as prefer\xC3\xAAncias em %1.",
     "Les pr\xC3\xA9\x66\xC3\xA9rences n'ont pas pu \xC3\xAAtre enregistr\xC3\xA9"
     "es dans %1.",
     "Die Einstellungen konnten nicht in %1 gespeichert werden.",
     "The preferences could not be saved to %1.",
     "Non \xC3\xA8 stato possibile salvare le preferenze in %1."},
    // TiffUnavailable
    {"Este sistema no puede escribir im\xC3\xA1genes TIFF: falta el complemento TIFF de Qt "
     "(paquete qt6-image-formats-plugins).",
     "Este sistema n\xC3\xA3o pode gravar imagens TIFF: falta o plug-in TIFF do Qt (pacote "
     "qt6-image-formats-plugins).",
     "Ce syst\xC3\xA8me ne peut pas \xC3\xA9"
     "crire d'images TIFF : le module TIFF de Qt manque (paquet qt6-image-formats-plugins).",
     "Dieses System kann keine TIFF-Bilder schreiben: das TIFF-Modul von Qt fehlt (Paket "
     "qt6-image-formats-plugins).",
     "This system cannot write TIFF pictures: Qt's TIFF plugin is missing (package "
     "qt6-image-formats-plugins).",
     "Questo sistema non pu\xC3\xB2 scrivere immagini TIFF: manca il plugin TIFF di Qt "
     "(pacchetto qt6-image-formats-plugins)."},
}};

} // namespace

std::string editorText(EditorText text, LanguageId language)
{
    const int row = static_cast<int>(text);
    // Languages are numbered from 1, so language 3 reads column 2, and 0, a negative value or
    // anything above 6 reads column 0.
    const int column = language >= 1 && language <= 6 ? language - 1 : 0;
    // The table holds string_views into static literals; the std::string copy gives the caller
    // text it owns.
    return std::string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

std::string editorText(EditorText text)
{
    return editorText(text, currentLanguage());
}

// Scans the text once from left to right, so a %1 or %2 that arrives inside first or second is
// copied as it stands and never replaced. For example, "copia de %1, escrita el %2" with "a.qvtb"
// and "hoy" gives "copia de a.qvtb, escrita el hoy". A % followed by any other character, or
// standing last, is kept. When second is left as its empty default, %2 simply disappears.
std::string fillIn(std::string text, const std::string& first, const std::string& second)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            // Steps past the digit, so it is not copied after the substituted value.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
