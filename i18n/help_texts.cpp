/*
 * Supplies the Help menu's labels and the texts its items show, from a fixed table with one row
 * per HelpText value and one column per language. helpText has no language parameter: it always
 * answers in the language currentLanguage reports, and it returns its own copy of the chosen
 * literal. It fills in nothing. The About text comes back with %1 for the version and %2 for Qt's
 * version still in it, and fillIn can replace both in one pass. The shortcut texts are plain
 * sentences and need no filling.
 */
#include "i18n/help_texts.h"

#include "i18n/message_catalog.h"

#include <array>
#include <string_view>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// The rows follow HelpText's six enumerators in order, because helpText uses an enumerator's value
// as the row. A literal is split wherever a hex escape is followed by a letter that is also a hex
// digit, since a \x escape would otherwise take that letter in; the pieces join at compile time.
// The About texts break their lines with \r\n, as the editor's recovery offer does, and leave an
// empty line between the title lines and the licence sentence.
constexpr std::array<Texts, 6> table{{
    // HelpMenu
    {"Ayuda", "Ajuda", "Aide", "Hilfe", "Help", "Aiuto"},
    // ShortcutsItem
    {"Atajos de teclado", "Atalhos de teclado", "Raccourcis clavier", "Tastenkombinationen",
     "Keyboard shortcuts", "Scorciatoie da tastiera"},
    // AboutItem
    {"Acerca de Cuadrivista", "Sobre o Cuadrivista", "\xC3\x80 propos de Cuadrivista",
     "\xC3\x9C"
     "ber Cuadrivista",
     "About Cuadrivista", "Informazioni su Cuadrivista"},
    // ShortcutsHeading
    {"Teclas de los men\xC3\xBAs:", "Teclas dos menus:", "Touches des menus :",
     "Tasten der Men\xC3\xBCs:", "Keys of the menus:", "Tasti dei men\xC3\xB9:"},
    // CanvasKeys
    {"En la tabla: flechas, Re P\xC3\xA1g y Av P\xC3\xA1g desplazan la vista; la rueda del "
     "rat\xC3\xB3n tambi\xC3\xA9n. Tab y May\xC3\xBAs+Tab: recuadro siguiente y anterior. Intro, "
     "F2 o doble clic: "
     "escribir en el recuadro (Intro: nueva l\xC3\xADnea, Ctrl+Intro: guardar, Esc: anular). Supr: "
     "vaciar el recuadro. "
     "Arrastrar con el selector de celdas: marcar un rect\xC3\xA1ngulo; Ctrl+clic: elegir "
     "m\xC3\xA1s recuadros. "
     "Esc: salir del programa.",
     "Na tabela: setas, Page Up e Page Down deslocam a vista; a roda do rato tamb\xC3\xA9m. "
     "Tab e Shift+Tab: caixa seguinte e anterior. Enter, F2 ou duplo clique: escrever na caixa "
     "(Enter: "
     "nova linha, Ctrl+Enter: guardar, Esc: anular). Delete: esvaziar a caixa. Arrastar com o "
     "seletor de c\xC3\xA9lulas: marcar um ret\xC3\xA2ngulo; Ctrl+clique: escolher mais caixas. "
     "Esc: sair do programa.",
     "Sur le tableau : les fl\xC3\xA8"
     "ches, Page pr\xC3\xA9"
     "c. et Page suiv. font d\xC3\xA9"
     "filer la vue ; la molette aussi. \xC3\x89"
     "Tab et Maj+Tab : case suivante et pr\xC3\xA9"
     "c\xC3\xA9"
     "dente. Entr\xC3\xA9"
     "e, F2 ou double-clic : \xC3\xA9"
     "crire dans la case (Entr\xC3\xA9"
     "e : nouvelle ligne, Ctrl+Entr\xC3\xA9"
     "e : garder, \xC3\x89"
     "chap : annuler). Suppr : vider la case. Glisser avec le s\xC3\xA9"
     "lecteur de cellules : choisir un rectangle ; Ctrl+clic : choisir d'autres cases. \xC3\x89"
     "chap : quitter le programme.",
     "Auf der Tabelle: Pfeiltasten, Bild auf und Bild ab verschieben die Ansicht, ebenso das "
     "Mausrad. Tab und Umschalt+Tab: n\xC3\xA4"
     "chstes und voriges K\xC3\xA4stchen. Eingabe, F2 oder Doppelklick: im K\xC3\xA4stchen "
     "schreiben (Eingabe: neue Zeile, Strg+Eingabe: \xC3\xBC"
     "bernehmen, Esc: verwerfen). Entf: das K\xC3\xA4stchen leeren. Ziehen mit der Zellauswahl: "
     "ein Rechteck w\xC3\xA4hlen; Strg+Klick: weitere K\xC3\xA4stchen w\xC3\xA4hlen. "
     "Esc: das Programm beenden.",
     "On the table: the arrow keys, Page Up and Page Down scroll the view; so does the mouse "
     "wheel. Tab and Shift+Tab: next and previous box. Enter, F2 or a double click: type in the "
     "box (Enter: new line, Ctrl+Enter: keep, Esc: cancel). Delete: empty the box. Dragging with "
     "the cell selector: select a rectangle; Ctrl+click: choose more boxes. Esc: leave the "
     "program.",
     "Sulla tabella: le frecce, Pag Su e Pag Gi\xC3\xB9 scorrono la vista; anche la rotella "
     "del mouse. Tab e Maiusc+Tab: riquadro successivo e precedente. Invio, F2 o doppio clic: "
     "scrivere nel riquadro (Invio: nuova riga, Ctrl+Invio: tenere, Esc: annullare). Canc: "
     "svuotare il riquadro. Trascinare con il selettore di celle: scegliere un rettangolo; "
     "Ctrl+clic: scegliere altri riquadri. Esc: uscire dal programma."},
    // About
    {"Cuadrivista %1\r\nEditor de tablas dibujadas y organigramas.\r\n\r\nHecho con Qt %2, "
     "bajo la licencia GNU LGPL versi\xC3\xB3n 3. Los iconos y dibujos son propios del "
     "programa.",
     "Cuadrivista %1\r\nEditor de tabelas desenhadas e organogramas.\r\n\r\nFeito com Qt %2, "
     "sob a licen\xC3\xA7"
     "a GNU LGPL vers\xC3\xA3o 3. Os \xC3\xAD"
     "cones e desenhos s\xC3\xA3o do pr\xC3\xB3prio programa.",
     "Cuadrivista %1\r\n\xC3\x89"
     "diteur de tableaux dessin\xC3\xA9s et d'organigrammes.\r\n\r\nR\xC3\xA9"
     "alis\xC3\xA9 avec Qt %2, sous licence GNU LGPL version 3. Les ic\xC3\xB4nes et dessins "
     "sont propres au programme.",
     "Cuadrivista %1\r\nEditor f\xC3\xBCr gezeichnete Tabellen und Organigramme.\r\n\r\n"
     "Erstellt mit Qt %2 unter der GNU LGPL Version 3. Symbole und Zeichnungen sind die "
     "eigenen des Programms.",
     "Cuadrivista %1\r\nAn editor for drawn tables and organisation charts.\r\n\r\nMade with "
     "Qt %2, under the GNU LGPL version 3. The icons and drawings are the program's own.",
     "Cuadrivista %1\r\nEditor di tabelle disegnate e organigrammi.\r\n\r\nRealizzato con Qt "
     "%2, sotto la licenza GNU LGPL versione 3. Le icone e i disegni sono propri del "
     "programma."},
}};

} // namespace

std::string helpText(HelpText text)
{
    // Read here rather than passed in, so every caller gets the current language.
    const LanguageId language = currentLanguage();
    // Spanish..Italian are 1..6, so English reads column 4, and any other value reads column 0,
    // the Spanish text.
    const std::size_t column =
        language >= Spanish && language <= Italian ? static_cast<std::size_t>(language - 1) : 0;
    // The copy leaves the caller a string independent of the static table; callers that fill in
    // About work on this copy.
    return std::string(table[static_cast<std::size_t>(text)][column]);
}
