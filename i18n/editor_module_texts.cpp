/*
 * Builds the message shown when the editor cannot start because a module fails to load, in one of
 * six languages. The module's name replaces "%1" and the reason replaces "%2".
 */
#include "i18n/editor_module_texts.h"

#include <array>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
constexpr std::array<std::string_view, 6> texts{
    "cuadrivista: no se puede abrir el editor: su m\xC3\xB3\x64ulo %1 falta o no se puede "
    "cargar (%2). Las \xC3\xB3rdenes de la l\xC3\xADnea de comandos siguen disponibles: "
    "cuadrivista --help",
    "cuadrivista: n\xC3\xA3o \xC3\xA9 poss\xC3\xADvel abrir o editor: o seu m\xC3\xB3\x64ulo "
    "%1 falta ou n\xC3\xA3o pode ser carregado (%2). Os comandos da linha de comandos "
    "continuam dispon\xC3\xADveis: cuadrivista --help",
    "cuadrivista : impossible d'ouvrir l'\xC3\xA9\x64iteur : son module %1 est absent ou ne "
    "peut pas \xC3\xAAtre charg\xC3\xA9 (%2). Les commandes en ligne restent disponibles : "
    "cuadrivista --help",
    "cuadrivista: Der Editor kann nicht starten: sein Modul %1 fehlt oder kann nicht geladen "
    "werden (%2). Die Befehle der Kommandozeile bleiben verf\xC3\xBCgbar: cuadrivista --help",
    "cuadrivista: the editor cannot start: its module %1 is missing or cannot be loaded (%2). "
    "The command-line commands still work: cuadrivista --help",
    "cuadrivista: impossibile avviare l'editor: il suo modulo %1 manca o non pu\xC3\xB2 essere "
    "caricato (%2). I comandi della riga di comando restano disponibili: cuadrivista --help",
};

} // namespace

std::string editorModuleMissingText(LanguageId language, std::string_view module,
                                    std::string_view reason)
{
    // A language from Spanish to Italian maps to its text by subtracting one; any other value
    // reads the first text.
    const std::size_t index =
        language >= Spanish && language <= Italian ? static_cast<std::size_t>(language - 1) : 0;
    // Copied so the markers can be replaced in place while the table stays untouched.
    std::string text(texts[index]);
    // The reason goes in last: a system error text may itself hold "%1".
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, module);
    // Only the first "%2" is replaced. If a marker is missing, the text is left as it is.
    if (const std::size_t at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, reason);
    return text;
}
