/*
 * Renders the messages about files the program did not or will not write. It chooses a row by
 * FileTargetText and a column by language, then puts the path wherever %1 appears. The
 * two-argument overload reads the language from currentLanguage and hands it to the three-argument
 * one. That overload clamps the language and does the substitution itself rather than through a
 * shared helper.
 */
#include "i18n/file_target_texts.h"

#include <array>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// Five rows, in the order of FileTargetText's enumerators, which fileTargetText uses as the row
// index. Unlike the neighbouring tables, these literals write their accented letters directly
// rather than as hex escapes, so none of them needs to be split. ReplaceNotWorkFile breaks its
// question onto a new line with \r\n.
constexpr std::array<Texts, 5> table{{
    // NotWritten
    {"No se escribió el archivo \"%1\".", "O arquivo \"%1\" não foi escrito.",
     "Le fichier \"%1\" n'a pas été écrit.", "Die Datei \"%1\" wurde nicht geschrieben.",
     "The file \"%1\" was not written.", "Il file \"%1\" non è stato scritto."},
    // NotRegularFile
    {"\"%1\" no es un archivo normal, sino una carpeta, un dispositivo, una tubería o un socket.",
     "\"%1\" não é um arquivo comum, mas uma pasta, um dispositivo, um pipe ou um socket.",
     "\"%1\" n'est pas un fichier ordinaire, mais un dossier, un périphérique, un tube ou une "
     "socket.",
     "\"%1\" ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine Pipe oder ein "
     "Socket.",
     "\"%1\" is not a regular file but a folder, a device, a pipe or a socket.",
     "\"%1\" non è un file normale, ma una cartella, un dispositivo, una pipe o un socket."},
    // NotAWorkFile
    {"No se escribió: \"%1\" existe y no es un archivo de trabajo; dé a la tabla un nombre "
     "terminado en .qvtb.",
     "Não escrito: \"%1\" existe e não é um arquivo de trabalho; dê à tabela um nome terminado "
     "em .qvtb.",
     "Non écrit : \"%1\" existe et n'est pas un fichier de travail ; donnez au tableau un nom "
     "se terminant par .qvtb.",
     "Nicht geschrieben: \"%1\" existiert und ist keine Arbeitsdatei; geben Sie der Tabelle "
     "einen Namen, der auf .qvtb endet.",
     "Not written: \"%1\" exists and is not a work file; give the table a name ending in .qvtb.",
     "Non scritto: \"%1\" esiste e non è un file di lavoro; date alla tabella un nome che "
     "termini con .qvtb."},
    // SameAsSource
    {"No se escribió: \"%1\" es el archivo que se está leyendo.",
     "Não escrito: \"%1\" é o arquivo que está sendo lido.",
     "Non écrit : \"%1\" est le fichier en cours de lecture.",
     "Nicht geschrieben: \"%1\" ist die Datei, die gerade gelesen wird.",
     "Not written: \"%1\" is the file being read.", "Non scritto: \"%1\" è il file in lettura."},
    // ReplaceNotWorkFile
    {"\"%1\" existe y no es un archivo de trabajo: si guarda la tabla allí, lo reemplaza y se "
     "pierde lo que contiene.\r\n¿Reemplazarlo?",
     "\"%1\" existe e não é um arquivo de trabalho: se gravar a tabela ali, ele é substituído e "
     "o que contém se perde.\r\nSubstituí-lo?",
     "\"%1\" existe et n'est pas un fichier de travail : y enregistrer le tableau le remplace "
     "et ce qu'il contient est perdu.\r\nLe remplacer ?",
     "\"%1\" existiert und ist keine Arbeitsdatei: Wird die Tabelle dort gespeichert, wird die "
     "Datei ersetzt und ihr Inhalt geht verloren.\r\nErsetzen?",
     "\"%1\" exists and is not a work file: saving the table there replaces it, and what it "
     "holds is lost.\r\nReplace it?",
     "\"%1\" esiste e non è un file di lavoro: salvandovi la tabella lo si sostituisce e ciò "
     "che contiene va perso.\r\nSostituirlo?"},
}};

} // namespace

std::string fileTargetText(FileTargetText text, LanguageId language, std::string_view path)
{
    // Any language outside Spanish..Italian falls back to Spanish, which keeps language - 1 below
    // within 0..5.
    if (language < Spanish || language > Italian)
        language = Spanish;
    const std::string_view pattern = table[static_cast<std::size_t>(text)][language - 1];
    // One pass, so that a path holding "%1" is never itself replaced.
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '1') {
            result += path;
            // Steps past the 1, so it is not copied after the path.
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string fileTargetText(FileTargetText text, std::string_view path)
{
    return fileTargetText(text, currentLanguage(), path);
}
