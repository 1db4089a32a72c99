/*
 * Builds Qt resource paths for numbered pictures and sized application icons.
 */
#include "resources/picture_resources.h"

QString pictureResource(int number)
{
    return QStringLiteral(":/#%1").arg(number);
}

QString appIconResource(int size)
{
    return QStringLiteral(":/icons/app-%1.png").arg(size);
}
