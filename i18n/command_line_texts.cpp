/*
 * Stores the command-line messages as six rows, one per CommandLineText value, each holding a text
 * per language. The chosen text has its "%1" and "%2" markers filled with the caller's two
 * strings. Both commandLineText overloads end in fillIn; the one without a language reads the
 * current language and passes it on. Markers a text does not hold are simply absent from the
 * result, so unused arguments are ignored.
 */
#include "i18n/command_line_texts.h"

#include <array>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// Some literals are split into adjacent pieces right after a hex escape. A hex escape goes on for
// as long as hex digits follow, so a letter such as a or e written next to it would be swallowed
// into the escape. The compiler joins the pieces back into one text. Rows follow the enumeration's
// order.
constexpr std::array<Texts, 6> table{{
    // WorkFileTarget
    {"No exportado: \"%1\" es un nombre de archivo de trabajo (.qvtb); d\xC3\xA9le a la imagen "
     "otro nombre.",
     "N\xC3\xA3o exportado: \"%1\" \xC3\xA9 um nome de arquivo de trabalho (.qvtb); d\xC3\xAA "
     "outro nome \xC3\xA0 imagem.",
     "Non export\xC3\xA9 : \"%1\" est un nom de fichier de travail (.qvtb) ; donnez un autre nom "
     "\xC3\xA0 l'image.",
     "Nicht exportiert: \"%1\" ist der Name einer Arbeitsdatei (.qvtb); geben Sie dem Bild "
     "einen anderen Namen.",
     "Not exported: \"%1\" is a work file name (.qvtb); give the picture another name.",
     "Non esportato: \"%1\" \xC3\xA8 un nome di file di lavoro (.qvtb); date all'immagine un "
     "altro nome."},
    // SamePictureName
    {"No exportado: la imagen de \"%1\" tendr\xC3\xAD"
     "a el mismo nombre que la de \"%2\" y la reemplazar\xC3\xAD"
     "a.",
     "N\xC3\xA3o exportado: a imagem de \"%1\" teria o mesmo nome que a de \"%2\" e a "
     "substituiria.",
     "Non export\xC3\xA9 : l'image de \"%1\" aurait le m\xC3\xAAme nom que celle de \"%2\" et la "
     "remplacerait.",
     "Nicht exportiert: Das Bild von \"%1\" h\xC3\xA4tte denselben Namen wie das von \"%2\" und "
     "w\xC3\xBCrde es ersetzen.",
     "Not exported: the picture of \"%1\" would have the same name as that of \"%2\" and replace "
     "it.",
     "Non esportato: l'immagine di \"%1\" avrebbe lo stesso nome di quella di \"%2\" e la "
     "sostituirebbe."},
    // UnknownPictureFormat
    {"Formato de imagen desconocido \"%1\": use bmp, png, jpg, gif, tif o pdf.",
     "Formato de imagem desconhecido \"%1\": use bmp, png, jpg, gif, tif ou pdf.",
     "Format d'image inconnu \"%1\" : utilisez bmp, png, jpg, gif, tif ou pdf.",
     "Unbekanntes Bildformat \"%1\": verwenden Sie bmp, png, jpg, gif, tif oder pdf.",
     "Unknown picture format \"%1\": use bmp, png, jpg, gif, tif or pdf.",
     "Formato di immagine sconosciuto \"%1\": usate bmp, png, jpg, gif, tif o pdf."},
    // NotAFolder
    {"La carpeta \"%1\" no existe o no es una carpeta.",
     "A pasta \"%1\" n\xC3\xA3o existe ou n\xC3\xA3o \xC3\xA9 uma pasta.",
     "Le dossier \"%1\" n'existe pas ou n'est pas un dossier.",
     "Der Ordner \"%1\" existiert nicht oder ist kein Ordner.",
     "The folder \"%1\" does not exist or is not a folder.",
     "La cartella \"%1\" non esiste o non \xC3\xA8 una cartella."},
    // OutputLost
    {"No se pudo escribir la salida est\xC3\xA1ndar: %1",
     "N\xC3\xA3o foi poss\xC3\xADvel escrever a sa\xC3\xAD"
     "da padr\xC3\xA3o: %1",
     "Impossible d'\xC3\xA9"
     "crire la sortie standard : %1",
     "Die Standardausgabe konnte nicht geschrieben werden: %1",
     "The standard output could not be written: %1", "Impossibile scrivere lo standard output: %1"},
    // SameFileAsTable
    {"No exportado: \"%1\" es el archivo de trabajo que se est\xC3\xA1 leyendo.",
     "N\xC3\xA3o exportado: \"%1\" \xC3\xA9 o arquivo de trabalho que est\xC3\xA1 sendo lido.",
     "Non export\xC3\xA9 : \"%1\" est le fichier de travail en cours de lecture.",
     "Nicht exportiert: \"%1\" ist die Arbeitsdatei, die gerade gelesen wird.",
     "Not exported: \"%1\" is the work file being read.",
     "Non esportato: \"%1\" \xC3\xA8 il file di lavoro in lettura."},
}};

// One pass, so that a file name holding "%2" is never itself replaced.
std::string fillIn(std::string_view text, std::string_view first, std::string_view second)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a percent sign followed by 1 or 2 counts as a marker. Any other percent sign, or
        // one at the very end of the text, is copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            // The inserted value goes straight into result and is never scanned. With first "a%2b"
            // and second "X", the text "%1 and %2" becomes "a%2b and X".
            result += text[i + 1] == '1' ? first : second;
            // Steps over the digit so that it is not copied after the value.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

std::string commandLineText(CommandLineText text, LanguageId language, std::string_view first,
                            std::string_view second)
{
    // Clamping to Spanish before the subtraction keeps the column inside the row for any language
    // value outside the range.
    if (language < Spanish || language > Italian)
        language = Spanish;
    return fillIn(table[static_cast<std::size_t>(text)][language - 1], first, second);
}

std::string commandLineText(CommandLineText text, std::string_view first, std::string_view second)
{
    // Reads the language on each call, so a language chosen after start-up applies to the next
    // message.
    return commandLineText(text, currentLanguage(), first, second);
}
