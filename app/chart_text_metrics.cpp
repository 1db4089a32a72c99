/*
 * Builds the measurements chart import lays boxes out with, from the font makeCellFont gives a
 * fresh cell: a width function over UTF-16 text and that font's line height.
 */
#include "app/chart_text_metrics.h"

#include "document/cell_record.h"
#include "platform/raster.h"
#include "render/cell_font.h"

ChartTextMetrics defaultCellTextMetrics(int charsetCode)
{
    // The face and size resetCellContent gives every cell.
    const auto font = makeCellFont("Times New Roman", 10, 0, AlignCentred, charsetCode);
    ChartTextMetrics metrics;
    metrics.width = [font](std::u16string_view text) { return measureText(*font, text).width; };
    metrics.lineHeight = lineHeight(*font);
    return metrics;
}
