/*
 * Gives the short interface texts shown in the tool bar, tooltips, hints and canvas descriptions,
 * each in one of six languages. A constant table holds one row per BarText value and one column
 * per language. barText picks the row from the enum value and the column from the language id,
 * then returns a copy of that entry. The one-argument form does the same for whatever
 * currentLanguage() returns at the call.
 */
#include "i18n/bar_texts.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// Rows must follow the BarText enum order, because barText indexes this table by the enum value.
// The size is TextCut + 1, so TextCut is taken to be the last value. More rows than that fail to
// compile. Fewer rows compile, but the missing trailing rows become empty views, and barText then
// returns empty strings for them. Each row keeps its six entries in the column order named above.
// Entries with %1 and %2 keep both markers in every language, since barText returns them unfilled.
constexpr std::array<Texts, static_cast<std::size_t>(BarText::TextCut) + 1> table{{
    // ToolBarTitle
    {"Herramientas", "Ferramentas", "Outils", "Werkzeuge", "Tools", "Strumenti"},
    // CellSelectorTip
    {"Selector de celdas", "Seletor de células", "Sélecteur de cellules", "Zellenauswahl",
     "Cell selector", "Selettore di celle"},
    // EditTextTip
    {"Editar texto y colores", "Editar texto e cores", "Modifier le texte et les couleurs",
     "Text und Farben bearbeiten", "Edit text and colours", "Modifica testo e colori"},
    // InsertImageTip
    {"Insertar imagen", "Inserir imagem", "Insérer une image", "Bild einfügen", "Insert picture",
     "Inserisci immagine"},
    // InsertIconTip
    {"Insertar icono", "Inserir ícone", "Insérer une icône", "Symbol einfügen", "Insert icon",
     "Inserisci icona"},
    // CaptureColourTip
    {"Capturar color (botón derecho)", "Capturar cor (botão direito)",
     "Capturer une couleur (bouton droit)", "Farbe aufnehmen (rechte Maustaste)",
     "Capture colour (right button)", "Cattura colore (tasto destro)"},
    // FavouriteColoursTip
    {"Mis colores favoritos (botón derecho)", "Minhas cores favoritas (botão direito)",
     "Mes couleurs préférées (bouton droit)", "Meine Lieblingsfarben (rechte Maustaste)",
     "My favourite colours (right button)", "I miei colori preferiti (tasto destro)"},
    // NewTip
    {"Nueva tabla", "Nova tabela", "Nouveau tableau", "Neue Tabelle", "New table", "Nuova tabella"},
    // OpenTip
    {"Abrir un archivo de trabajo", "Abrir um arquivo de trabalho", "Ouvrir un fichier de travail",
     "Arbeitsdatei öffnen", "Open a work file", "Apri un file di lavoro"},
    // SaveTip
    {"Guardar la tabla", "Gravar a tabela", "Enregistrer le tableau", "Tabelle speichern",
     "Save the table", "Salva la tabella"},
    // UndoTip
    {"Deshacer", "Desfazer", "Annuler", "Rückgängig", "Undo", "Annulla"},
    // RedoTip
    {"Rehacer", "Refazer", "Rétablir", "Wiederherstellen", "Redo", "Ripeti"},
    // MakeBoxTip
    {"Hacer un recuadro con las celdas elegidas", "Fazer uma caixa com as células escolhidas",
     "Faire une case des cellules choisies", "Aus den gewählten Zellen ein Kästchen machen",
     "Make a box of the chosen cells", "Crea un riquadro con le celle scelte"},
    // ConnectBoxesTip
    {"Unir recuadros con una línea", "Ligar caixas com uma linha", "Relier des cases par un trait",
     "Kästchen mit einer Linie verbinden", "Connect boxes with a line",
     "Collega i riquadri con una linea"},
    // ImportChartTip
    {"Importar un organigrama desde una lista", "Importar um organograma de uma lista",
     "Importer un organigramme depuis une liste", "Organigramm aus einer Liste importieren",
     "Import a chart from a list", "Importa un organigramma da un elenco"},
    // ExportTip
    {"Exportar la tabla como imagen", "Exportar a tabela como imagem",
     "Exporter le tableau en image", "Tabelle als Bild exportieren",
     "Export the table as a picture", "Esporta la tabella come immagine"},
    // CellSelectorHint
    {"Clic: selecciona una celda libre o marca una celda de la tabla.",
     "Clique: seleciona uma célula livre ou marca uma célula da tabela.",
     "Clic : sélectionne une cellule libre ou marque une cellule du tableau.",
     "Klick: wählt eine freie Zelle aus oder markiert eine Tabellenzelle.",
     "Click: selects a free cell or marks a table cell.",
     "Clic: seleziona una cella libera o segna una cella della tabella."},
    // EditTextHint
    {"Clic: abre el texto y los colores del recuadro.", "Clique: abre o texto e as cores da caixa.",
     "Clic : ouvre le texte et les couleurs de la case.",
     "Klick: öffnet Text und Farben des Kästchens.", "Click: opens the box's text and colours.",
     "Clic: apre il testo e i colori del riquadro."},
    // InsertImageHint
    {"Clic: pone una imagen en el recuadro.", "Clique: põe uma imagem na caixa.",
     "Clic : place une image dans la case.", "Klick: setzt ein Bild in das Kästchen.",
     "Click: puts a picture in the box.", "Clic: mette un'immagine nel riquadro."},
    // InsertIconHint
    {"Clic: pone un icono en la celda.", "Clique: põe um ícone na célula.",
     "Clic : place une icône dans la cellule.", "Klick: setzt ein Symbol in die Zelle.",
     "Click: puts an icon in the cell.", "Clic: mette un'icona nella cella."},
    // CaptureColourHint
    {"Clic derecho: toma el color bajo el puntero.", "Clique direito: toma a cor sob o ponteiro.",
     "Clic droit : prend la couleur sous le pointeur.",
     "Rechtsklick: nimmt die Farbe unter dem Zeiger auf.",
     "Right click: takes the colour under the pointer.",
     "Clic destro: prende il colore sotto il puntatore."},
    // FavouriteColoursHint
    {"Clic derecho: abre mis colores favoritos.", "Clique direito: abre as minhas cores favoritas.",
     "Clic droit : ouvre mes couleurs préférées.", "Rechtsklick: öffnet meine Lieblingsfarben.",
     "Right click: opens my favourite colours.", "Clic destro: apre i miei colori preferiti."},
    // CellPlace
    {"Fila %1, columna %2", "Linha %1, coluna %2", "Ligne %1, colonne %2", "Zeile %1, Spalte %2",
     "Row %1, column %2", "Riga %1, colonna %2"},
    // FreeCell
    {"celda libre", "célula livre", "cellule libre", "freie Zelle", "free cell", "cella libera"},
    // TableCell
    {"celda de tabla", "célula da tabela", "cellule du tableau", "Tabellenzelle", "table cell",
     "cella della tabella"},
    // Box
    {"recuadro de %1 x %2 celdas", "caixa de %1 x %2 células", "case de %1 x %2 cellules",
     "Kästchen aus %1 x %2 Zellen", "box of %1 x %2 cells", "riquadro di %1 x %2 celle"},
    // CancelledCell
    {"celda anulada", "célula anulada", "cellule annulée", "aufgehobene Zelle", "cancelled cell",
     "cella annullata"},
    // OutsideTable
    {"fuera de la tabla", "fora da tabela", "hors du tableau", "außerhalb der Tabelle",
     "outside the table", "fuori dalla tabella"},
    // CanvasName
    {"Tabla", "Tabela", "Tableau", "Tabelle", "Table", "Tabella"},
    // EmptyBox
    {"Recuadro vacío", "Caixa vazia", "Case vide", "Leeres Kästchen", "Empty box",
     "Riquadro vuoto"},
    // TextCut
    {"el texto no cabe y se ve cortado", "o texto não cabe e aparece cortado",
     "le texte ne tient pas et il est coupé", "der Text passt nicht hinein und ist abgeschnitten",
     "the text does not fit and is cut off", "il testo non ci sta ed è tagliato"},
}};

} // namespace

// text must be a BarText value no greater than TextCut, since its value is used directly as the
// row index without a bounds check.
std::string barText(BarText text, LanguageId language)
{
    const int row = static_cast<int>(text);
    // Language ids 1 to 6 map to columns 0 to 5. For example, id 5 gives column 4, so ToolBarTitle
    // comes back as "Tools". Any other id, such as 0, a negative number or 7, falls back to column
    // 0 (the Spanish entry), so an unknown language still yields text and never reads past the
    // row.
    const int column = language >= 1 && language <= 6 ? language - 1 : 0;
    // The table holds views of string literals, which last for the whole program. The result is a
    // new std::string that the caller owns, with any %1 or %2 markers left for the caller to fill.
    return std::string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// Reads the current language on every call and caches nothing here, so a language change shows in
// the very next text asked for.
std::string barText(BarText text)
{
    return barText(text, currentLanguage());
}
