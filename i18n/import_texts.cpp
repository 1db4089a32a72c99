/*
 * Holds the list importer's messages in a table of CatalogRow entries, one per ImportText value,
 * and fills their named placeholders such as {line}, {name} or {people}. importText picks the
 * pattern for a language, fillPlaceholders replaces each {key} with the value paired with that
 * key, and importMessage joins the two steps for the current language. The placeholders are named
 * rather than numbered, so a caller passes the same pairs whatever order a language puts them in.
 * A message may use several placeholders, one, or none.
 */
#include "i18n/import_texts.h"

#include "i18n/catalog_data.h"

namespace {

// Spanish, Portuguese, French, German, English, Italian, as the catalogue orders them.
constexpr CatalogRow Texts[] = {
    // MenuItem
    {"Importar organigrama de una lista…", "Importar organograma de uma lista…",
     "Importer un organigramme d'une liste…", "Organigramm aus Liste importieren…",
     "Import chart from a list…", "Importa organigramma da un elenco…"},
    // SavedChart
    {"{people} personas importadas; organigrama guardado en {file} ({template}).",
     "{people} pessoas importadas; organograma gravado em {file} ({template}).",
     "{people} personnes importées ; organigramme enregistré dans {file} ({template}).",
     "{people} Personen importiert; Organigramm gespeichert in {file} ({template}).",
     "{people} people imported; chart saved as {file} ({template}).",
     "{people} persone importate; organigramma salvato in {file} ({template})."},
    // ImportedChart
    {"{people} personas importadas ({template}).", "{people} pessoas importadas ({template}).",
     "{people} personnes importées ({template}).", "{people} Personen importiert ({template}).",
     "{people} people imported ({template}).", "{people} persone importate ({template})."},
    // NameCut
    {"Línea {line}: «{name}» es demasiado largo para un recuadro y se ha acortado.",
     "Linha {line}: “{name}” é longo demais para uma caixa e foi encurtado.",
     "Ligne {line} : « {name} » est trop long pour une case et a été raccourci.",
     "Zeile {line}: „{name}“ ist zu lang für ein Kästchen und wurde gekürzt.",
     "Line {line}: \"{name}\" is too long for a box and was shortened.",
     "Riga {line}: «{name}» è troppo lungo per un riquadro ed è stato accorciato."},
    // TitleCut
    {"Línea {line}: el cargo de «{name}» es demasiado largo para un recuadro y se ha acortado.",
     "Linha {line}: o cargo de “{name}” é longo demais para uma caixa e foi encurtado.",
     "Ligne {line} : la fonction de « {name} » est trop longue pour une case et a été "
     "raccourcie.",
     "Zeile {line}: Die Funktion von „{name}“ ist zu lang für ein Kästchen und wurde gekürzt.",
     "Line {line}: the title of \"{name}\" is too long for a box and was shortened.",
     "Riga {line}: il ruolo di «{name}» è troppo lungo per un riquadro ed è stato accorciato."},
    // EmptyFile
    {"La lista está vacía: no hay nadie para el organigrama.",
     "A lista está vazia: não há ninguém para o organograma.",
     "La liste est vide : personne à placer dans l'organigramme.",
     "Die Liste ist leer: niemand für das Organigramm.",
     "The list is empty: there is nobody to put in the chart.",
     "L'elenco è vuoto: nessuno da inserire nell'organigramma."},
    // FileTooLarge
    {"La lista ocupa más de 1 MiB y no se ha leído.", "A lista tem mais de 1 MiB e não foi lida.",
     "La liste dépasse 1 Mio et n'a pas été lue.",
     "Die Liste ist größer als 1 MiB und wurde nicht gelesen.",
     "The list is larger than 1 MiB and was not read.",
     "L'elenco supera 1 MiB e non è stato letto."},
    // TooManyPeople
    {"Línea {line}: la lista tiene más de 2.000 personas.",
     "Linha {line}: a lista tem mais de 2.000 pessoas.",
     "Ligne {line} : la liste compte plus de 2 000 personnes.",
     "Zeile {line}: Die Liste enthält mehr als 2.000 Personen.",
     "Line {line}: the list has more than 2,000 people.",
     "Riga {line}: l'elenco ha più di 2.000 persone."},
    // MissingNameColumn
    {"Línea {line}: la cabecera no tiene la columna «name».",
     "Linha {line}: o cabeçalho não tem a coluna “name”.",
     "Ligne {line} : l'en-tête n'a pas de colonne « name ».",
     "Zeile {line}: Der Kopfzeile fehlt die Spalte „name“.",
     "Line {line}: the header has no \"name\" column.",
     "Riga {line}: l'intestazione non ha la colonna «name»."},
    // UnclosedQuote
    {"Línea {line}: un campo entre comillas no se cierra.",
     "Linha {line}: um campo entre aspas não é fechado.",
     "Ligne {line} : un champ entre guillemets n'est jamais fermé.",
     "Zeile {line}: Ein Feld in Anführungszeichen wird nicht geschlossen.",
     "Line {line}: a quoted field is never closed.",
     "Riga {line}: un campo tra virgolette non viene chiuso."},
    // EmptyName
    {"Línea {line}: el nombre está vacío.", "Linha {line}: o nome está vazio.",
     "Ligne {line} : le nom est vide.", "Zeile {line}: Der Name ist leer.",
     "Line {line}: the name is empty.", "Riga {line}: il nome è vuoto."},
    // DuplicateId
    {"Línea {line}: el id «{id}» ya lo tiene otra persona.",
     "Linha {line}: o id “{id}” já é usado por outra pessoa.",
     "Ligne {line} : l'id « {id} » est déjà celui d'une autre personne.",
     "Zeile {line}: Die id „{id}“ gehört schon einer anderen Person.",
     "Line {line}: the id \"{id}\" is already used by another person.",
     "Riga {line}: l'id «{id}» è già di un'altra persona."},
    // ControlCharacterInId
    {"Línea {line}: el id «{id}» contiene caracteres de control.",
     "Linha {line}: o id “{id}” contém caracteres de controle.",
     "Ligne {line} : l'id « {id} » contient des caractères de contrôle.",
     "Zeile {line}: Die id „{id}“ enthält Steuerzeichen.",
     "Line {line}: the id \"{id}\" contains control characters.",
     "Riga {line}: l'id «{id}» contiene caratteri di controllo."},
    // UnknownManager
    {"Línea {line}: el responsable «{id}» no está en la lista.",
     "Linha {line}: o responsável “{id}” não está na lista.",
     "Ligne {line} : le responsable « {id} » n'est pas dans la liste.",
     "Zeile {line}: Der Vorgesetzte „{id}“ steht nicht in der Liste.",
     "Line {line}: the manager \"{id}\" is not in the list.",
     "Riga {line}: il responsabile «{id}» non è nell'elenco."},
    // Cycle
    {"Línea {line}: estas personas dependen unas de otras en círculo: {names}.",
     "Linha {line}: estas pessoas dependem umas das outras em círculo: {names}.",
     "Ligne {line} : ces personnes dépendent les unes des autres en boucle : {names}.",
     "Zeile {line}: Diese Personen sind einander im Kreis unterstellt: {names}.",
     "Line {line}: these people manage each other in a circle: {names}.",
     "Riga {line}: queste persone dipendono l'una dall'altra in cerchio: {names}."},
    // OverIndented
    {"Línea {line}: tiene más de un nivel de sangría más que la línea anterior.",
     "Linha {line}: tem mais de um nível de recuo a mais que a linha anterior.",
     "Ligne {line} : indentée de plus d'un niveau par rapport à la ligne précédente.",
     "Zeile {line}: mehr als eine Ebene tiefer eingerückt als die Zeile davor.",
     "Line {line}: indented more than one level deeper than the line before.",
     "Riga {line}: rientrata di più di un livello rispetto alla riga precedente."},
    // UnevenIndent
    {"Línea {line}: la sangría no es un número entero de niveles.",
     "Linha {line}: o recuo não é um número inteiro de níveis.",
     "Ligne {line} : l'indentation n'est pas un nombre entier de niveaux.",
     "Zeile {line}: Die Einrückung ist keine ganze Zahl von Ebenen.",
     "Line {line}: the indentation is not a whole number of levels.",
     "Riga {line}: il rientro non è un numero intero di livelli."},
    // DoesNotFit
    {"El organigrama tiene {people} personas; {template} solo admite {boxes} de sus recuadros.",
     "O organograma tem {people} pessoas; {template} só comporta {boxes} das suas caixas.",
     "L'organigramme compte {people} personnes ; {template} ne contient que {boxes} de ses cases.",
     "Das Organigramm hat {people} Personen; {template} fasst nur {boxes} seiner Kästchen.",
     "The chart has {people} people; {template} holds only {boxes} of its boxes.",
     "L'organigramma ha {people} persone; {template} ne contiene solo {boxes} riquadri."},
    // Unreadable
    {"No se puede leer la lista {file}.", "Não é possível ler a lista {file}.",
     "Impossible de lire la liste {file}.", "Die Liste {file} kann nicht gelesen werden.",
     "The list {file} cannot be read.", "Impossibile leggere l'elenco {file}."},
    // ListFilter
    {"Listas", "Listas", "Listes", "Listen", "Lists", "Elenchi"},
    // OutlineFilter
    {"Esquema de texto", "Esquema de texto", "Plan en texte", "Textgliederung", "Text outline",
     "Schema di testo"},
    // AllFilesFilter
    {"Todos los archivos", "Todos os arquivos", "Tous les fichiers", "Alle Dateien", "All files",
     "Tutti i file"},
    // MoreWarnings
    {"… y {count} más.", "… e mais {count}.", "… et {count} de plus.", "… und {count} weitere.",
     "… and {count} more.", "… e altri {count}."},
    // PhotoUnreadable
    {"Línea {line}: no se puede leer la foto «{photo}» de «{name}»; el recuadro queda sin foto.",
     "Linha {line}: não é possível ler a foto “{photo}” de “{name}”; a caixa fica sem foto.",
     "Ligne {line} : impossible de lire la photo « {photo} » de « {name} » ; la case reste sans "
     "photo.",
     "Zeile {line}: Das Foto „{photo}“ von „{name}“ kann nicht gelesen werden; das Kästchen "
     "bleibt ohne Foto.",
     "Line {line}: the photo \"{photo}\" of \"{name}\" cannot be read; the box is laid out without "
     "it.",
     "Riga {line}: impossibile leggere la foto «{photo}» di «{name}»; il riquadro resta senza "
     "foto."},
};

// Adding an ImportText without a row, or a row without an enumerator, stops the build here. This
// keeps importText's indexing inside the table as long as PhotoUnreadable stays the last
// enumerator.
static_assert(std::size(Texts) == static_cast<std::size_t>(ImportText::PhotoUnreadable) + 1);

} // namespace

std::string_view importText(ImportText text, LanguageId language)
{
    // Languages outside 1..6 answer in Spanish, as the catalogue does.
    const int column = language >= Spanish && language <= Italian ? language - 1 : 0;
    // Returns the pattern itself, with its {keys} still in it; fillPlaceholders does the
    // substitution.
    return Texts[static_cast<std::size_t>(text)][static_cast<std::size_t>(column)];
}

std::string fillPlaceholders(std::string_view pattern,
                             const std::vector<std::pair<std::string_view, std::string>>& values)
{
    std::string result;
    // i marks the first character not yet copied or consumed.
    std::size_t i = 0;
    while (i < pattern.size()) {
        // When no brace is left, the rest is copied and the loop ends; an empty pattern gives an
        // empty result without entering the loop.
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            result.append(pattern.substr(i));
            break;
        }
        // Copies the plain text between the previous placeholder and this one.
        result.append(pattern.substr(i, open - i));
        // The key runs from just after { to just before the next }, so "{a{b}" gives the key
        // "a{b", which no pair matches.
        const std::size_t close = pattern.find('}', open);
        const std::string_view key = pattern.substr(open + 1, close - open - 1);
        bool replaced = false;
        // The first matching pair wins when a name appears twice; otherwise the order of the pairs
        // does not matter.
        for (const auto& [name, value] : values) {
            if (name == key) {
                result.append(value);
                replaced = true;
                break;
            }
        }
        // An unknown key, such as {template} when no template value is given, is written back
        // literally, braces included.
        if (!replaced)
            result.append(pattern.substr(open, close - open + 1));
        // Resumes after the closing brace, so the text after one placeholder is searched for the
        // next.
        i = close + 1;
    }
    return result;
}

// Runs the two steps for the current language. Any key the chosen text uses but values lacks stays
// as {key} in the result; DuplicateId, for example, needs both line and id.
std::string importMessage(ImportText text,
                          const std::vector<std::pair<std::string_view, std::string>>& values)
{
    return fillPlaceholders(importText(text, currentLanguage()), values);
}
