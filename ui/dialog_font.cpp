/*
 * Builds the bold dialog font, converting points to pixels at 96 dots per inch: 9 points gives
 * lround(12.0) = 12 pixels.
 */
#include "ui/dialog_font.h"

#include <QStringList>

#include <cmath>

QFont dialogBoldFont(int points)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}
