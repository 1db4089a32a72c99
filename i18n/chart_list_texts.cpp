/*
 * Keeps the chart-list texts in one constant table, with a row per ChartListText value and a
 * column per language, and serves them in two ways. chartListText returns the stored text for a
 * chosen language, leaving its brace placeholders untouched. chartListMessage reads the current
 * language, fetches the same text and passes it to fillPlaceholders with the name and value pairs
 * from the caller. Rows and enumerators are linked only by position, so a new text needs its row
 * at the same place as its value. Several rows share placeholder names such as {cell}, {file} or
 * {people}, and the pairs given should name those of the chosen row.
 */
#include "i18n/chart_list_texts.h"

#include "i18n/catalog_data.h"
#include "i18n/import_texts.h"

namespace {

// Spanish, Portuguese, French, German, English, Italian, as the catalogue orders them.
constexpr CatalogRow Texts[] = {
    // ExportMenuItem
    {"Exportar organigrama como lista…", "Exportar organograma como lista…",
     "Exporter l'organigramme en liste…", "Organigramm als Liste exportieren…",
     "Export chart as list…", "Esporta organigramma come elenco…"},
    // UpdateMenuItem
    {"Actualizar organigrama desde una lista…", "Atualizar organograma a partir de uma lista…",
     "Mettre à jour l'organigramme depuis une liste…", "Organigramm aus Liste aktualisieren…",
     "Update chart from a list…", "Aggiorna organigramma da un elenco…"},
    // ExportedList
    {"{people} personas escritas en {file}.", "{people} pessoas escritas em {file}.",
     "{people} personnes écrites dans {file}.", "{people} Personen in {file} geschrieben.",
     "{people} people written to {file}.", "{people} persone scritte in {file}."},
    // NobodyToExport
    {"La tabla no tiene recuadros con nombre: no hay nadie para la lista.",
     "A tabela não tem caixas com nome: não há ninguém para a lista.",
     "Le tableau n'a aucune case avec un nom : personne à mettre dans la liste.",
     "Die Tabelle hat keine Kästchen mit Namen: niemand für die Liste.",
     "The table has no boxes with a name: there is nobody to put in the list.",
     "La tabella non ha riquadri con un nome: nessuno da inserire nell'elenco."},
    // Ambiguous
    {"Estos recuadros están unidos de forma ambigua y se han escrito sin responsable: {cells}.",
     "Estas caixas estão ligadas de forma ambígua e foram escritas sem responsável: {cells}.",
     "Ces cases sont reliées de façon ambiguë et ont été écrites sans responsable : {cells}.",
     "Diese Kästchen sind mehrdeutig verbunden und wurden ohne Vorgesetzten geschrieben: "
     "{cells}.",
     "These boxes are joined ambiguously and were written without a manager: {cells}.",
     "Questi riquadri sono collegati in modo ambiguo e sono stati scritti senza responsabile: "
     "{cells}."},
    // Cell
    {"fila {row}, columna {column}", "linha {row}, coluna {column}",
     "ligne {row}, colonne {column}", "Zeile {row}, Spalte {column}", "row {row}, column {column}",
     "riga {row}, colonna {column}"},
    // UpdatedChart
    {"Organigrama actualizado desde {file}: {people} personas ({template}).",
     "Organograma atualizado a partir de {file}: {people} pessoas ({template}).",
     "Organigramme mis à jour depuis {file} : {people} personnes ({template}).",
     "Organigramm aus {file} aktualisiert: {people} Personen ({template}).",
     "Chart updated from {file}: {people} people ({template}).",
     "Organigramma aggiornato da {file}: {people} persone ({template})."},
    // DryRun
    {"Prueba: no se ha escrito nada.", "Teste: nada foi escrito.", "Essai : rien n'a été écrit.",
     "Probelauf: Es wurde nichts geschrieben.", "Dry run: nothing was written.",
     "Prova: non è stato scritto nulla."},
    // Joined
    {"Entra: {name}", "Entra: {name}", "Arrivée : {name}", "Neu: {name}", "Joined: {name}",
     "Entra: {name}"},
    // Left
    {"Sale: {name}", "Sai: {name}", "Départ : {name}", "Ausgeschieden: {name}", "Left: {name}",
     "Esce: {name}"},
    // Moved
    {"Cambia de responsable: {name}, de {from} a {to}",
     "Muda de responsável: {name}, de {from} para {to}",
     "Change de responsable : {name}, de {from} à {to}",
     "Neuer Vorgesetzter: {name}, von {from} zu {to}", "Moved: {name}, from {from} to {to}",
     "Cambia responsabile: {name}, da {from} a {to}"},
    // TitleChanged
    {"Nuevo cargo: {name}, «{from}» → «{to}»", "Novo cargo: {name}, “{from}” → “{to}”",
     "Nouveau titre : {name}, « {from} » → « {to} »", "Neue Funktion: {name}, „{from}“ → „{to}“",
     "Title changed: {name}, \"{from}\" → \"{to}\"", "Nuovo ruolo: {name}, «{from}» → «{to}»"},
    // Removed
    {"Quitado (no está en la lista): {item}", "Removido (não está na lista): {item}",
     "Retiré (absent de la liste) : {item}", "Entfernt (nicht in der Liste): {item}",
     "Removed (in no list): {item}", "Rimosso (non è nell'elenco): {item}"},
    // NoChanges
    {"Sin cambios.", "Sem alterações.", "Aucun changement.", "Keine Änderungen.", "No changes.",
     "Nessuna modifica."},
    // InTheWay
    {"El nuevo organigrama necesita el sitio de lo que se añadió a mano: {items}. Muévalo o "
     "actualice con --force para quitarlo; no se ha cambiado nada.",
     "O novo organograma precisa do lugar do que foi acrescentado à mão: {items}. Mova-o ou "
     "atualize com --force para o remover; nada foi alterado.",
     "Le nouvel organigramme a besoin de la place de ce qui a été ajouté à la main : {items}. "
     "Déplacez-le ou mettez à jour avec --force pour le retirer ; rien n'a été changé.",
     "Das neue Organigramm braucht den Platz von Hinzugefügtem: {items}. Verschieben Sie es "
     "oder aktualisieren Sie mit --force, um es zu entfernen; nichts wurde geändert.",
     "The new chart needs the cells of what was added by hand: {items}. Move it, or update "
     "with --force to remove it; nothing was changed.",
     "Il nuovo organigramma ha bisogno del posto di ciò che è stato aggiunto a mano: {items}. "
     "Spostalo o aggiorna con --force per rimuoverlo; non è stato cambiato nulla."},
    // InTheWayQuestion
    {"El nuevo organigrama necesita el sitio de lo que se añadió a mano: {items}.\r\n¿Quitarlo "
     "y actualizar?",
     "O novo organograma precisa do lugar do que foi acrescentado à mão: {items}.\r\nRemovê-lo "
     "e atualizar?",
     "Le nouvel organigramme a besoin de la place de ce qui a été ajouté à la main : "
     "{items}.\r\nLe retirer et mettre à jour ?",
     "Das neue Organigramm braucht den Platz von Hinzugefügtem: {items}.\r\nEntfernen und "
     "aktualisieren?",
     "The new chart needs the cells of what was added by hand: {items}.\r\nRemove it and "
     "update?",
     "Il nuovo organigramma ha bisogno del posto di ciò che è stato aggiunto a mano: "
     "{items}.\r\nRimuoverlo e aggiornare?"},
    // HandBox
    {"el recuadro «{text}» ({cell})", "a caixa “{text}” ({cell})", "la case « {text} » ({cell})",
     "das Kästchen „{text}“ ({cell})", "the box \"{text}\" ({cell})",
     "il riquadro «{text}» ({cell})"},
    // HandEmptyBox
    {"el recuadro vacío de {cell}", "a caixa vazia de {cell}", "la case vide de {cell}",
     "das leere Kästchen bei {cell}", "the empty box at {cell}", "il riquadro vuoto di {cell}"},
    // HandLine
    {"la línea de {cell}", "a linha de {cell}", "la ligne de {cell}", "die Linie bei {cell}",
     "the line at {cell}", "la linea di {cell}"},
    // NoTemplate
    {"La tabla abierta no tiene el tamaño de ninguna plantilla de Nuevo, así que el organigrama "
     "no se puede rehacer en ella.",
     "A tabela aberta não tem o tamanho de nenhum modelo de Novo, por isso o organograma não "
     "pode ser refeito nela.",
     "Le tableau ouvert n'a la taille d'aucun modèle de Nouveau : l'organigramme ne peut pas y "
     "être refait.",
     "Die offene Tabelle hat nicht die Größe einer Vorlage von Neu, daher kann das Organigramm "
     "nicht darauf neu angelegt werden.",
     "The open table does not have the size of any New template, so the chart cannot be laid "
     "out on it again.",
     "La tabella aperta non ha la dimensione di alcun modello di Nuovo, quindi l'organigramma "
     "non può esservi rifatto."},
    // TopOfChart
    {"nadie", "ninguém", "personne", "niemand", "nobody", "nessuno"},
    // NoUndoAcrossTemplate
    {"El organigrama ya no cabía en sus celdas y ahora usa {template}; Deshacer no puede volver "
     "atrás de esta actualización.",
     "O organograma já não cabia nas suas células e agora usa {template}; Desfazer não pode "
     "voltar antes desta atualização.",
     "L'organigramme ne tenait plus dans ses cellules et utilise maintenant {template} ; "
     "Annuler ne peut pas revenir avant cette mise à jour.",
     "Das Organigramm passte nicht mehr in seine Zellen und verwendet jetzt {template}; "
     "Rückgängig kann nicht hinter diese Aktualisierung zurück.",
     "The chart no longer fitted its cells and now uses {template}; Undo cannot go back past "
     "this update.",
     "L'organigramma non stava più nelle sue celle e ora usa {template}; Annulla non può "
     "tornare prima di questo aggiornamento."},
    // ListTargetIsWorkFile
    {"No se ha escrito: «{file}» es un nombre de archivo de trabajo (.qvtb); dé otro nombre a "
     "la lista.",
     "Não foi escrito: “{file}” é um nome de arquivo de trabalho (.qvtb); dê outro nome à lista.",
     "Non écrit : « {file} » est un nom de fichier de travail (.qvtb) ; donnez un autre nom à "
     "la liste.",
     "Nicht geschrieben: „{file}“ ist ein Arbeitsdateiname (.qvtb); geben Sie der Liste einen "
     "anderen Namen.",
     "Not written: \"{file}\" is a work file name (.qvtb); give the list another name.",
     "Non scritto: «{file}» è un nome di file di lavoro (.qvtb); dai un altro nome all'elenco."},
};

// Ties the row count to the enumeration: ListTargetIsWorkFile is last, so its value plus one gives
// the number of rows, twenty-three here. A text added on only one side stops the build. A row
// moved without its enumerator is not caught, and every text between the old and new place would
// then show under the wrong value.
static_assert(std::size(Texts) ==
              static_cast<std::size_t>(ChartListText::ListTargetIsWorkFile) + 1);

} // namespace

// Returns the stored text with its braces intact, for example "{people} people written to {file}."
// for ExportedList in English. The view points into the constant table and stays valid for the
// life of the program.
std::string_view chartListText(ChartListText text, LanguageId language)
{
    // Subtracting one maps each language from Spanish to Italian onto a column counted from zero.
    // For example, a language value of 2, when in range, reads column 1, the second in the
    // catalogue order. Any value below Spanish or above Italian falls back to column 0.
    const int column = language >= Spanish && language <= Italian ? language - 1 : 0;
    // The enumerator's value is the row, so text must be one of the declared ChartListText values.
    // The range check above keeps the column in bounds.
    return Texts[static_cast<std::size_t>(text)][static_cast<std::size_t>(column)];
}

// Each pair in values names a placeholder and gives the text to put there. values defaults to
// empty, so texts without braces, such as NoChanges or DryRun, need only the first argument.
std::string chartListMessage(ChartListText text,
                             const std::vector<std::pair<std::string_view, std::string>>& values)
{
    // Filling happens after the language is chosen, so each translation puts the values where its
    // own sentence needs them. TitleChanged, for example, wraps {from} and {to} in each language's
    // own quotation marks. With {people} set to 12 and {file} to staff.csv, ExportedList in
    // English becomes "12 people written to staff.csv."
    return fillPlaceholders(chartListText(text, currentLanguage()), values);
}
