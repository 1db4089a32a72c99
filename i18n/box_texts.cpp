/*
 * Keeps the box texts in one constant table, with a row per BoxText value and a column per
 * language, and hands them out by plain indexing. boxText takes the row from the enumerator's
 * value and the column from the language, and returns a view into the table. The table is static,
 * so that view outlives any caller. boxMessage reads the current language and copies the chosen
 * text into a string. The rows must stay in the enumeration's order, because only their position
 * ties a row to its value.
 */
#include "i18n/box_texts.h"

#include "i18n/catalog_data.h"

namespace {

// Spanish, Portuguese, French, German, English, Italian, as the catalogue orders them.
constexpr CatalogRow Texts[] = {
    // MakeBoxItem
    {"Crear recuadro", "Criar caixa", "Créer une case", "Kästchen bilden", "Make box",
     "Crea riquadro"},
    // ConnectBoxesItem
    {"Unir recuadros", "Ligar caixas", "Relier les cases", "Kästchen verbinden", "Connect boxes",
     "Collega riquadri"},
    // NoRectangle
    {"Crear recuadro: primero seleccione un rectángulo de celdas (arrastre sobre él con el "
     "selector de celdas).",
     "Criar caixa: selecione primeiro um retângulo de células (arraste sobre ele com o "
     "seletor de células).",
     "Créer une case : sélectionnez d'abord un rectangle de cellules (faites glisser dessus "
     "avec le sélecteur de cellules).",
     "Kästchen bilden: Wählen Sie zuerst ein Rechteck aus Zellen aus (mit der Zellauswahl "
     "darüber ziehen).",
     "Make box: select a rectangle of cells first (drag over it with the Cell selector).",
     "Crea riquadro: seleziona prima un rettangolo di celle (trascina sopra di esso con il "
     "selettore di celle)."},
    // CrossesBox
    {"Estas celdas no pueden formar un recuadro: el rectángulo corta un recuadro existente.",
     "Estas células não podem formar uma caixa: o retângulo corta uma caixa existente.",
     "Ces cellules ne peuvent pas former une case : le rectangle coupe une case existante.",
     "Diese Zellen können kein Kästchen bilden: Das Rechteck schneidet ein vorhandenes "
     "Kästchen.",
     "These cells cannot become one box: the rectangle cuts through an existing box.",
     "Queste celle non possono diventare un riquadro: il rettangolo taglia un riquadro "
     "esistente."},
    // DifferentSizes
    {"Estas celdas no pueden formar un recuadro: son de tamaños distintos (hay un recuadro "
     "entre celdas sueltas).",
     "Estas células não podem formar uma caixa: têm tamanhos diferentes (há uma caixa entre "
     "células soltas).",
     "Ces cellules ne peuvent pas former une case : elles sont de tailles différentes (une "
     "case se trouve parmi des cellules simples).",
     "Diese Zellen können kein Kästchen bilden: Sie sind verschieden groß (ein Kästchen "
     "steht zwischen einzelnen Zellen).",
     "These cells cannot become one box: they are of different sizes (a box stands among "
     "single cells).",
     "Queste celle non possono diventare un riquadro: hanno dimensioni diverse (un riquadro "
     "sta tra celle singole)."},
    // CancelledCell
    {"Estas celdas no pueden formar un recuadro: el rectángulo contiene una celda anulada.",
     "Estas células não podem formar uma caixa: o retângulo contém uma célula anulada.",
     "Ces cellules ne peuvent pas former une case : le rectangle contient une cellule "
     "annulée.",
     "Diese Zellen können kein Kästchen bilden: Das Rechteck enthält eine gelöschte Zelle.",
     "These cells cannot become one box: the rectangle holds a cancelled cell.",
     "Queste celle non possono diventare un riquadro: il rettangolo contiene una cella "
     "annullata."},
    // CrossesLine
    {"Estas celdas no pueden formar un recuadro: una línea de unión pasa por el rectángulo.",
     "Estas células não podem formar uma caixa: uma linha de ligação passa pelo retângulo.",
     "Ces cellules ne peuvent pas former une case : un trait de liaison traverse le "
     "rectangle.",
     "Diese Zellen können kein Kästchen bilden: Eine Verbindungslinie läuft durch das "
     "Rechteck.",
     "These cells cannot become one box: a connector line runs through the rectangle.",
     "Queste celle non possono diventare un riquadro: una linea di collegamento attraversa il "
     "rettangolo."},
    // TooFewBoxes
    {"Unir recuadros: haga clic en un recuadro y luego Ctrl+clic en el recuadro o los "
     "recuadros que quiere unir a él.",
     "Ligar caixas: clique numa caixa e depois Ctrl+clique na caixa ou nas caixas a ligar a "
     "ela.",
     "Relier les cases : cliquez sur une case, puis Ctrl+clic sur la ou les cases à y relier.",
     "Kästchen verbinden: Klicken Sie auf ein Kästchen und dann mit Strg+Klick auf das oder "
     "die Kästchen, die damit verbunden werden sollen.",
     "Connect boxes: click a box, then Ctrl+click the box or boxes to join to it.",
     "Collega riquadri: fai clic su un riquadro, poi Ctrl+clic sul riquadro o sui riquadri da "
     "collegare a esso."},
    // NoRoom
    {"No se pueden unir los recuadros: se tocan; deje al menos una fila o columna libre entre "
     "ellos.",
     "Não é possível ligar as caixas: tocam-se; deixe pelo menos uma linha ou coluna livre "
     "entre elas.",
     "Impossible de relier les cases : elles se touchent ; laissez au moins une ligne ou une "
     "colonne libre entre elles.",
     "Die Kästchen können nicht verbunden werden: Sie berühren sich; lassen Sie mindestens "
     "eine freie Zeile oder Spalte dazwischen.",
     "The boxes cannot be connected: they touch; leave at least one free row or column "
     "between them.",
     "Impossibile collegare i riquadri: si toccano; lascia almeno una riga o una colonna "
     "libera tra di essi."},
    // Blocked
    {"No se pueden unir los recuadros: otros recuadros cierran el paso a la línea.",
     "Não é possível ligar as caixas: outras caixas bloqueiam o caminho da linha.",
     "Impossible de relier les cases : d'autres cases barrent le chemin du trait.",
     "Die Kästchen können nicht verbunden werden: Andere Kästchen versperren der Linie den "
     "Weg.",
     "The boxes cannot be connected: other boxes are in the way of the line.",
     "Impossibile collegare i riquadri: altri riquadri sbarrano la strada alla linea."},
};

// Stops the build when the table gains or loses a row against the enumeration. Blocked is last, so
// its value plus one is the row count: ten rows for ten values. Only the counts are compared. Two
// rows swapped, or a value and its row added at different places, still compile and show the wrong
// text.
static_assert(std::size(Texts) == static_cast<std::size_t>(BoxText::Blocked) + 1);

} // namespace

// These texts take no placeholders and are returned exactly as stored. The view points into the
// constant table, so holding it copies nothing and it stays valid for the life of the program.
std::string_view boxText(BoxText text, LanguageId language)
{
    // Subtracting one turns each language from Spanish to Italian into a column counted from zero,
    // in the catalogue order given above the table. For example, a language value of 2, when in
    // range, reads column 1. Any value below Spanish or above Italian reads column 0.
    const int column = language >= Spanish && language <= Italian ? language - 1 : 0;
    // The enumerator's value is used directly as the row, so text must be one of the declared
    // BoxText values. The column is already limited by the range check above.
    return Texts[static_cast<std::size_t>(text)][static_cast<std::size_t>(column)];
}

std::string boxMessage(BoxText text)
{
    // Returns a copy rather than the view, so the caller gets a string it can change or append to.
    // The language is read on each call, so a change of language shows up in the next message.
    return std::string(boxText(text, currentLanguage()));
}
