/*
 * Draws one line of text through a painter, either whole or, when justified, word by word, with
 * each blank's share of the extra width added to the words after it.
 */
#include "platform/raster_device_text.h"

#include <QPainter>

#include <cstdlib>

namespace {
QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}
} // namespace

void drawLineAsText(QPainter& p, QPointF origin, const RasterFont& font, std::u16string_view text,
                    const ShapedText& shaped, int extra, int blanks)
{
    p.setFont(font.qtFont);
    // Without blanks or extra width to share, or without one shaped offset per character plus the
    // end, the line is drawn as one string.
    if (blanks <= 0 || extra == 0 || shaped.prefix.size() != text.size() + 1) {
        p.drawText(origin, toQString(text));
        return;
    }
    // The blanks' shares as printed lines give them: extra / blanks each, one more (one less
    // when narrowing) to the first extra % blanks.
    const int each = extra / blanks;
    // Division truncates toward zero, so narrowing works too: an extra of 7 over 3 blanks gives
    // shifts of 3, 2 and 2, and an extra of -7 gives -3, -2 and -2.
    const int rest = std::abs(extra % blanks);
    const int step = extra < 0 ? -1 : 1;
    int shift = 0;
    int blank = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == u' ') {
            // Blanks beyond the given count add nothing.
            if (blank < blanks)
                shift += each + (blank < rest ? step : 0);
            ++blank;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != u' ')
            ++end;
        p.drawText(origin + QPointF(shaped.prefix[i] + shift, 0),
                   toQString(text.substr(i, end - i)));
        i = end;
    }
}
