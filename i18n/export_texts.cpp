/*
 * Keeps the export and print texts in a fixed table indexed by ExportText and language, and builds
 * a message by putting one value in place of the first %1. Both exportText overloads return a
 * fresh string. The shorter one reads the language from currentLanguage and passes it on.
 */
#include "i18n/export_texts.h"

#include <array>

namespace {

// Spanish, Portuguese, French, German, English, Italian: the catalogue's language order.
using Texts = std::array<std::string_view, 6>;

// The rows follow the order of ExportText's eleven enumerators, because exportText uses an
// enumerator's value as the row.
constexpr std::array<Texts, 11> table{{
    // CutExportedAs
    {"Exportado a %1 cortado", "Exportado para %1 recortado",
     "Export\xC3\xA9 en %1 d\xC3\xA9"
     "coup\xC3\xA9",
     "Als %1-Ausschnitt exportiert", "Exported to %1 cut", "Esportato in %1 ritagliato"},
    // SavedAs
    {"Guardado como %1", "Gravado como %1", "Enregistr\xC3\xA9 sous %1", "Gespeichert als %1",
     "Saved as %1", "Salvato come %1"},
    // ExportPngItem
    {"Exportar como PNG...", "Exportar como PNG...", "Exporter en PNG...", "Als PNG exportieren...",
     "Export as PNG...", "Esporta come PNG..."},
    // ExportPdfItem
    {"Exportar como PDF...", "Exportar como PDF...", "Exporter en PDF...", "Als PDF exportieren...",
     "Export as PDF...", "Esporta come PDF..."},
    // ExportSvgItem
    {"Exportar como SVG...", "Exportar como SVG...", "Exporter en SVG...", "Als SVG exportieren...",
     "Export as SVG...", "Esporta come SVG..."},
    // PrintItem
    {"Imprimir...", "Imprimir...", "Imprimer...", "Drucken...", "Print...", "Stampa..."},
    // PngPicture
    {"Imagen PNG", "Imagem PNG", "Image PNG", "PNG-Bild", "PNG picture", "Immagine PNG"},
    // PdfDocument
    {"Documento PDF", "Documento PDF", "Document PDF", "PDF-Dokument", "PDF document",
     "Documento PDF"},
    // SvgDrawing
    {"Dibujo SVG", "Desenho SVG", "Dessin SVG", "SVG-Zeichnung", "SVG drawing", "Disegno SVG"},
    // PictureScale
    {"Tama\xC3\xB1o de la imagen:", "Tamanho da imagem:", "Taille de l'image :",
     "Bildgr\xC3\xB6\xC3\x9F"
     "e:",
     "Picture size:", "Dimensione dell'immagine:"},
    // PrintFailed
    {"No se pudo imprimir %1", "N\xC3\xA3o foi poss\xC3\xADvel imprimir %1",
     "Impossible d'imprimer %1", "%1 konnte nicht gedruckt werden", "Could not print %1",
     "Impossibile stampare %1"},
}};

} // namespace

std::string exportText(ExportText text, LanguageId language, std::string_view value)
{
    const auto row = static_cast<std::size_t>(text);
    // Languages 1..6 map to columns 0..5, and any other value takes column 0.
    const auto column = static_cast<std::size_t>(language >= 1 && language <= 6 ? language - 1 : 0);
    const std::string_view pattern = table[row][column];
    std::string result;
    // Only the first %1 is replaced. When the pattern has none, find returns npos, substr(0, npos)
    // copies the whole pattern and value is dropped. So a menu text such as "Print..." comes back
    // unchanged whatever value is passed.
    const auto mark = pattern.find("%1");
    result.append(pattern.substr(0, mark));
    if (mark != std::string_view::npos) {
        result.append(value);
        result.append(pattern.substr(mark + 2));
    }
    return result;
}

std::string exportText(ExportText text, std::string_view value)
{
    return exportText(text, currentLanguage(), value);
}
