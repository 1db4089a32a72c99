#include "render/pictures_device.h"

#include "platform/picture_device.h"
#include "platform/raster.h"
#include "platform/raster_icon.h"
#include "render/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Largest part of a picture resampled into a picture of its own (and kept) before it is drawn:
// four canvases at 96 dpi. A larger part (a huge slot at a large scale) is resampled while it
// is drawn, onto the pixels that show it.
constexpr std::int64_t MaxResampledPartPixels = 4 * 1122 * 1122;
// Nor does the part of a picture embedded in a vector page get larger (a page that shows the
// canvas far larger than true size): past that many pixels it has fewer pixels to the inch.
constexpr double MaxEmbeddedPixels = 16.0 * 1024 * 1024;

std::int64_t area(const QRect& r)
{
    return std::int64_t(r.width()) * r.height();
}

FittedPicture atSize(const FittedPicture& f, QSize size)
{
    FittedPicture at = f;
    at.size = size;
    at.key.deviceWidth = size.width();
    at.key.deviceHeight = size.height();
    return at;
}

void drawOnScaledRaster(Raster& target, QPoint origin, const FittedPicture& f, QRect part,
                        PictureState& state)
{
    const QRect device = deviceRectOf(target, QRect(origin, f.size));
    const QRect shown =
        deviceRectOf(target, part.translated(origin)) & device & target.image.rect();
    if (device.isEmpty() || shown.isEmpty())
        return;
    const QRect inPicture = shown.translated(-device.topLeft());
    if (area(inPicture) > MaxResampledPartPixels) {
        drawResampledDevicePixels(target, *f.source, device, shown, f.key.background);
        return;
    }
    const auto held = fittedPart(atSize(f, device.size()), inPicture, state);
    if (held)
        drawDevicePixels(target, shown.topLeft(), *held, inPicture.translated(-held->offset()));
}

// The pixels of the picture embedded for a box of that many canvas pixels: the file's own, or
// fewer where the printed box cannot use them all.
QSize embeddedSize(QSize source, QSize box, double perCanvasPixel)
{
    const auto most = [](int pixels, double per) {
        return int(std::clamp(std::ceil(pixels * per), 1.0, double(1 << 30)));
    };
    QSize size(std::min(source.width(), most(box.width(), perCanvasPixel)),
               std::min(source.height(), most(box.height(), perCanvasPixel)));
    return size;
}

void drawOnVectorDevice(Raster& target, QPoint origin, const FittedPicture& f, QRect part,
                        PictureState& state)
{
    const double per = embeddedPixelsPerCanvasPixel(target);
    if (!(per > 0))
        return;
    const double fullPart = double(part.width()) * part.height() * per * per;
    const double perShown =
        fullPart > MaxEmbeddedPixels ? per * std::sqrt(MaxEmbeddedPixels / fullPart) : per;
    const QSize embed = embeddedSize(f.source->size(), f.size, perShown);
    const double kx = double(embed.width()) / f.size.width();
    const double ky = double(embed.height()) / f.size.height();
    // The shown part in the embedded picture's pixels, every pixel that reaches it.
    const QRect from =
        QRect(QPoint(int(std::floor(part.left() * kx)), int(std::floor(part.top() * ky))),
              QPoint(int(std::ceil((part.right() + 1) * kx)) - 1,
                     int(std::ceil((part.bottom() + 1) * ky)) - 1)) &
        QRect(QPoint(0, 0), embed);
    if (from.isEmpty())
        return;
    const auto held = fittedPart(atSize(f, embed), from, state);
    if (!held)
        return;
    const QRectF to(origin.x() + from.x() / kx, origin.y() + from.y() / ky, from.width() / kx,
                    from.height() / ky);
    drawEmbeddedPicture(target, to, *held, from.translated(-held->offset()));
}
} // namespace

void drawFittedPictureAtDeviceResolution(Raster& target, QPoint origin, const FittedPicture& f,
                                         QRect part, PictureState& state)
{
    if (!f.source || f.size.isEmpty() || part.isEmpty())
        return;
    if (rasterOnDevice(target))
        drawOnVectorDevice(target, origin, f, part, state);
    else
        drawOnScaledRaster(target, origin, f, part, state);
}

void renderIconAtDeviceResolution(Raster& target, const std::string& path, const QRect& box,
                                  PictureState& state, const QRect* part)
{
    if (box.isEmpty())
        return;
    if (rasterOnDevice(target)) {
        const double per = embeddedPixelsPerCanvasPixel(target);
        const auto most = [&](int pixels) {
            return int(std::clamp(std::ceil(pixels * per), 1.0, double(1 << 30)));
        };
        const QSize up(most(box.width()), most(box.height()));
        const auto icon = cachedIcon(
            path, box.width(), box.height(), up,
            [&] { return loadIconUpTo(path, up.width(), up.height()); }, state);
        if (icon)
            drawIconImage(target, *icon, box.x(), box.y(), box.width(), box.height(), part);
        return;
    }
    const QRect device = deviceRectOf(target, box);
    if (device.isEmpty())
        return;
    // Kept under its device size, where it is the same icon a 96-dpi box of that size shows.
    const auto icon = cachedIcon(
        path, device.width(), device.height(), {},
        [&] { return loadIcon(path, device.width(), device.height()); }, state);
    if (!icon)
        return;
    // Only the part later drawing leaves showing is resampled: an icon in a huge slot would
    // otherwise be resampled over the whole canvas.
    const QRect clip =
        part ? deviceRectOf(target, *part) & target.image.rect() : target.image.rect();
    if (icon->size() == device.size())
        drawDevicePixels(target, device.topLeft(), *icon, icon->rect());
    else if (!clip.isEmpty())
        drawResampledDevicePixels(target, *icon, device, clip, std::nullopt);
}
