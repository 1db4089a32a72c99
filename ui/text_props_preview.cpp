/*
 * Draws the preview word into a raster cleared to the background, in a font built from the style's
 * name, size and flags, and returns the image; shownColour maps stored colours to the ones drawn.
 */
#include "ui/text_props_preview.h"

#include "document/cell_record.h"
#include "i18n/message_catalog.h"
#include "platform/raster.h"
#include "render/cell_font.h"

#include <QString>

int shownColour(int colour)
{
    // NoFillColour shows as White; any other keeps its low 24 bits, so 0x12345678 shows as
    // 0x345678.
    return colour == NoFillColour ? White : (colour & 0xFFFFFF);
}

QImage drawTextPropsPreview(const StyleSet& style, QSize size)
{
    // Only a flag equal to 1 counts as set.
    const int styleBits =
        (style.bold == 1 ? StyleBold : 0) | (style.italic == 1 ? StyleItalic : 0) |
        (style.underline == 1 ? StyleUnderline : 0) | (style.strikeout == 1 ? StyleStrikeout : 0) |
        (style.leading == 1 ? StyleLeading : 0);
    Raster raster = createRaster(size.width(), size.height());
    clearRaster(raster, shownColour(style.backColour));
    // Character set 0 (ANSI) and a horizontal alignment: the preview is never turned.
    selectFont(raster, createFont(cellFontRequest(style.fontName, style.fontSize, styleBits,
                                                  AlignLeft, 0)));
    setTextPosition(raster, 4, 4);
    setTextColour(raster, shownColour(style.textColour));
    const std::string_view word = catalogText(CatalogTable::TextPropsLabels, 1);
    printLine(raster,
              QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())).toStdU16String());
    return rasterImage(raster).copy();
}
