#include "platform/picture_codec.h"
#include "platform/raster.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

bool allListed(const QList<QByteArray>& available, std::initializer_list<const char*> needed)
{
    for (const char* format : needed)
        if (!available.contains(QByteArray(format)))
            return false;
    return true;
}

} // namespace

void limitPictureDecoding()
{
    QImageReader::setAllocationLimit(PictureAllocationLimitMb);
}

bool startPictureCodecs()
{
    limitPictureDecoding();
    // TIFF writing comes from a separate plugin package that Debian's Qt does not pull in; only
    // the TIFF export needs it, and refuses on its own when it is missing.
    return allListed(QImageReader::supportedImageFormats(), {"jpeg", "png", "gif", "bmp", "ico"}) &&
           allListed(QImageWriter::supportedImageFormats(), {"jpeg", "png", "bmp"});
}

bool canEncodeWithQt(const char* format)
{
    return QImageWriter::supportedImageFormats().contains(QByteArray(format));
}

bool drawPictureScaled(Raster& target, const QImage& picture, int width, int height)
{
    return drawPictureScaledPart(target, picture, width, height, 0, 0);
}

bool drawPictureScaledPart(Raster& target, const QImage& picture, int width, int height, int fromX,
                           int fromY)
{
    if (picture.isNull() || width <= 0 || height <= 0 || rasterImage(target).isNull())
        return false;
    QPainter& painter = rasterPainter(target);
    if (!painter.isActive())
        return false;
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The raster clips the scaling to what lands on it, so only that part is computed.
    painter.drawImage(QRectF(-fromX, -fromY, width, height), picture,
                      QRectF(0, 0, picture.width(), picture.height()));
    painter.restore();
    return true;
}
