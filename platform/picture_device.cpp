#include "platform/picture_device.h"

#include "platform/raster.h"
#include "platform/raster_pixels.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A device pixel edge for a canvas edge: where an aliased fill through the raster's view puts
// it (its pixel centres from the scaled edge on).
int deviceEdge(double canvasEdge, double scale)
{
    const double edge = std::floor(canvasEdge * scale + 0.5);
    return int(std::clamp(edge, double(std::numeric_limits<int>::min() / 2),
                          double(std::numeric_limits<int>::max() / 2)));
}

// The raster's painter drawing in the image's own pixels, restored when done.
class DevicePixelPainter {
  public:
    explicit DevicePixelPainter(Raster& r) : p_(rasterPainter(r))
    {
        if (!p_.isActive())
            return;
        p_.save();
        p_.setViewTransformEnabled(false);
        p_.setWorldTransform(QTransform());
        p_.setClipping(false);
        p_.setOpacity(1.0);
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    ~DevicePixelPainter()
    {
        if (p_.isActive())
            p_.restore();
    }
    DevicePixelPainter(const DevicePixelPainter&) = delete;
    DevicePixelPainter& operator=(const DevicePixelPainter&) = delete;
    bool active() const { return p_.isActive(); }
    QPainter& operator*() { return p_; }

  private:
    QPainter& p_;
};
} // namespace

QRect deviceRectOf(const Raster& r, const QRect& canvas)
{
    if (!rasterThroughPainter(r) || r.logicalWidth <= 0 || r.logicalHeight <= 0)
        return canvas;
    const double sx = double(r.image.width()) / r.logicalWidth;
    const double sy = double(r.image.height()) / r.logicalHeight;
    const int left = deviceEdge(canvas.left(), sx);
    const int top = deviceEdge(canvas.top(), sy);
    const int right = deviceEdge(double(canvas.left()) + canvas.width(), sx);
    const int bottom = deviceEdge(double(canvas.top()) + canvas.height(), sy);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void drawDevicePixels(Raster& r, QPoint at, const QImage& picture, const QRect& from)
{
    if (r.image.isNull() || picture.isNull() || from.isEmpty())
        return;
    DevicePixelPainter painter(r);
    if (painter.active())
        (*painter).drawImage(at, picture, from);
}

void drawResampledDevicePixels(Raster& r, const QImage& picture, const QRect& to, const QRect& clip,
                               std::optional<Colour> background)
{
    const QRect shown = clip & to & r.image.rect();
    if (r.image.isNull() || picture.isNull() || shown.isEmpty())
        return;
    DevicePixelPainter painter(r);
    if (!painter.active())
        return;
    QPainter& p = *painter;
    p.setClipRect(shown);
    // An opaque picture covers all it is drawn over: the background would not show.
    if (background && picture.hasAlphaChannel())
        p.fillRect(shown, QColor::fromRgb(toQRgb(*background)));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The image clips the resampling to what lands on it, so only that part is computed.
    p.drawImage(QRectF(to), picture, QRectF(picture.rect()));
}

double embeddedPixelsPerCanvasPixel(const Raster& r)
{
    if (!r.device)
        return 0;
    const int dpi = r.device->logicalDpiX();
    if (dpi <= 0)
        return 0;
    return rasterScale(r) * EmbeddedPictureDpi / dpi;
}

void drawEmbeddedPicture(Raster& r, const QRectF& to, const QImage& picture, const QRect& from)
{
    if (!r.device || picture.isNull() || from.isEmpty() || to.isEmpty())
        return;
    QPainter& p = rasterPainter(r);
    if (!p.isActive())
        return;
    // Only what differs is changed, and nothing is restored: a vector device writes every
    // change of the painter's state into the page, and a table may show thousands of pictures.
    if (!p.worldTransform().isIdentity())
        p.setWorldTransform(QTransform());
    // Nothing is drawn outside the canvas on a device, and no clip that text left applies.
    const QRect canvas(QPoint(0, 0), rasterSize(r));
    if (!p.hasClipping() || p.clipBoundingRect() != QRectF(canvas))
        p.setClipRect(canvas);
    if (p.opacity() != 1.0)
        p.setOpacity(1.0);
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!p.testRenderHint(QPainter::SmoothPixmapTransform))
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(to, picture, QRectF(from));
}
