/*
 * Creates and manages Raster surfaces of three kinds: a classic image at scale 1, an image
 * enlarged by a scale, and a paint device with no image of its own. Image pixels go into a memory
 * mapping whose pages are populated up front, with an ordinary QImage when that fails. The
 * mapping's length sits in its header so that the image's cleanup can release it. The QPainter is
 * created and begun only on demand and then stays open, so moving, destroying or reading the whole
 * image ends it first. Pixel reads and copies work directly on the 32-bit rows, converting canvas
 * coordinates by the scale.
 */
#include "platform/raster.h"

#include "platform/mapped_pages.h"
#include "platform/raster_font.h"
#include "platform/raster_pixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {
// 96 dots per inch, so that anything written with the raster (a saved picture's
// resolution) states the canvas's own scale.
constexpr int CanvasDotsPerMeter = 3780;

// The painter is made lazily, so it may be null as well as inactive.
void endPainter(Raster& r)
{
    if (r.painter && r.painter->isActive())
        r.painter->end();
}

// Every field except painter moves. The pointers, the clip, the justification and the scaling are
// reset in from, so a moved-from raster reaches no device or cover and reports scale 1. Each side
// keeps its own painter, which the caller has already ended.
void takeState(Raster& to, Raster& from)
{
    to.image = std::move(from.image);
    to.penWidth = from.penWidth;
    to.penStyle = from.penStyle;
    to.font = std::move(from.font);
    to.textColour = from.textColour;
    to.textX = from.textX;
    to.textY = from.textY;
    to.textLeft = from.textLeft;
    to.laterCover = std::exchange(from.laterCover, nullptr);
    to.paintOrder = from.paintOrder;
    to.tileColours = std::exchange(from.tileColours, nullptr);
    to.textClip = std::exchange(from.textClip, std::nullopt);
    to.justifyExtra = std::exchange(from.justifyExtra, 0);
    to.justifyBlanks = std::exchange(from.justifyBlanks, 0);
    to.scale = std::exchange(from.scale, 1.0);
    to.logicalWidth = std::exchange(from.logicalWidth, 0);
    to.logicalHeight = std::exchange(from.logicalHeight, 0);
    to.device = std::exchange(from.device, nullptr);
    to.deviceOrigin = std::exchange(from.deviceOrigin, QPoint());
}
} // namespace

Raster::Raster() = default;

Raster::Raster(Raster&& other) noexcept
{
    // The painter may still be active on other.image, so it is ended before that image is moved
    // away.
    endPainter(other);
    takeState(*this, other);
}

Raster& Raster::operator=(Raster&& other) noexcept
{
    if (this != &other) {
        // This raster's image is about to be replaced, so its own painter is ended as well.
        endPainter(*this);
        endPainter(other);
        takeState(*this, other);
    }
    return *this;
}

Raster::~Raster()
{
    endPainter(*this);
}

namespace {

// The mapping starts with its own length, the pixels follow at a cache-line boundary.
constexpr std::size_t MappingHeader = 64;

void unmapPixels(void* mapping)
{
    std::size_t length = 0;
    // QImage's cleanup receives only the mapping's address, so the length is read back from the
    // header, where imageOnPopulatedPages stored it.
    std::memcpy(&length, mapping, sizeof length);
    unmapPopulatedPages(mapping, length);
}

// Pixels in memory the system hands over with every page already in place, in large pages
// where it can: a canvas is 5 MB, and having each of its 1,200 small pages brought in by
// its own fault, on first write, costs more than painting a table on it.
// The length of the mapping of a raster's pixels, 0 when none can be made.
std::size_t pixelMappingLength(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const auto bytesPerLine = static_cast<std::size_t>(width) * 4;
    // Rejects a row length that qsizetype cannot hold, and a total over 2^40 bytes; the check
    // divides so that the product cannot overflow. A 1920 x 1080 canvas needs 7,680-byte rows and
    // 64 + 8,294,400 bytes in all.
    if (bytesPerLine > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()) ||
        static_cast<std::size_t>(height) > (std::size_t(1) << 40) / bytesPerLine)
        return 0;
    return MappingHeader + bytesPerLine * static_cast<std::size_t>(height);
}

QImage imageOnPopulatedPages(int width, int height)
{
    const std::size_t length = pixelMappingLength(width, height);
    if (length == 0)
        return {};
    const auto bytesPerLine = static_cast<std::size_t>(width) * 4;
    void* mapping = mapPopulatedPages(length);
    if (mapping == nullptr)
        return {};
    // Stored before the image exists, so any later cleanup finds it.
    std::memcpy(mapping, &length, sizeof length);
    QImage image(static_cast<uchar*>(mapping) + MappingHeader, width, height,
                 static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32, unmapPixels, mapping);
    // A null image is treated as never owning the mapping, so the mapping is released here.
    if (image.isNull())
        unmapPixels(mapping);
    return image;
}

} // namespace

void prepareRasterAhead(int width, int height)
{
    // Uses the same length that imageOnPopulatedPages computes for this size; a size with no
    // possible mapping prepares nothing.
    if (const std::size_t length = pixelMappingLength(width, height); length > 0)
        populateAhead(length);
}

Raster createUnclearedRaster(int width, int height)
{
    Raster r;
    if (width > 0 && height > 0) {
        r.image = imageOnPopulatedPages(width, height);
        // Falls back to Qt's own allocation when no mapping can be made. A size that fails both
        // leaves the image null, and no resolution is set.
        if (r.image.isNull())
            r.image = QImage(width, height, QImage::Format_RGB32);
        if (!r.image.isNull()) {
            r.image.setDotsPerMeterX(CanvasDotsPerMeter);
            r.image.setDotsPerMeterY(CanvasDotsPerMeter);
        }
    }
    return r;
}

Raster createRaster(int width, int height)
{
    Raster r = createUnclearedRaster(width, height);
    if (!r.image.isNull())
        r.image.fill(toQRgb(Black));
    return r;
}

Raster createScaledRaster(int width, int height, double scale)
{
    // A NaN scale fails scale > 0, and an exact 1 takes the classic path; all other scales are
    // clamped. For example, 800 x 600 at 1.5 gives a 1200 x 900 image at 5,670 dots per meter.
    if (!(scale > 0) || scale == 1.0 || !std::isfinite(scale))
        return createRaster(width, height);
    scale = std::clamp(scale, MinRasterScale, MaxRasterScale);
    // Rounded, not truncated: 101 canvas pixels at 1.5 make 151.5, which becomes 152 device
    // pixels.
    const double w = std::round(std::max(width, 0) * scale);
    const double h = std::round(std::max(height, 0) * scale);
    // A size no image can have gives an empty raster, as createRaster does.
    if (width <= 0 || height <= 0 || w > std::numeric_limits<int>::max() ||
        h > std::numeric_limits<int>::max())
        return Raster();
    Raster r = createRaster(int(w), int(h));
    if (r.image.isNull())
        return r;
    r.scale = scale;
    r.logicalWidth = width;
    r.logicalHeight = height;
    const int dotsPerMeter = int(std::lround(CanvasDotsPerMeter * scale));
    r.image.setDotsPerMeterX(dotsPerMeter);
    r.image.setDotsPerMeterY(dotsPerMeter);
    return r;
}

Raster createDeviceRaster(QPaintDevice& device, int width, int height, double scale, QPoint origin)
{
    Raster r;
    // No image is made, and all drawing goes through rasterPainter onto device. Unlike
    // createScaledRaster, this path does not clamp the scale.
    if (width <= 0 || height <= 0 || !(scale > 0) || !std::isfinite(scale))
        return r;
    r.scale = scale;
    r.logicalWidth = width;
    r.logicalHeight = height;
    r.device = &device;
    r.deviceOrigin = origin;
    return r;
}

double rasterScale(const Raster& r)
{
    return r.scale;
}

bool rasterThroughPainter(const Raster& r)
{
    // A scaled image or any device means canvas coordinates must pass through the painter's view
    // mapping.
    return r.device != nullptr || r.scale != 1.0;
}

bool rasterOnDevice(const Raster& r)
{
    return r.device != nullptr;
}

bool rasterHasSurface(const Raster& r)
{
    return r.device != nullptr || !r.image.isNull();
}

int rasterWidth(const Raster& r)
{
    // A raster drawn through the painter reports its logical canvas size, not its device pixels; a
    // null classic image gives 0.
    return rasterThroughPainter(r) ? r.logicalWidth : r.image.width();
}

int rasterHeight(const Raster& r)
{
    return rasterThroughPainter(r) ? r.logicalHeight : r.image.height();
}

QSize rasterSize(const Raster& r)
{
    return {rasterWidth(r), rasterHeight(r)};
}

const QImage& rasterImage(Raster& r)
{
    // Ending the painter completes its drawing on the image, so the returned image holds
    // everything painted so far.
    endPainter(r);
    return r.image;
}

QPainter& rasterPainter(Raster& r)
{
    if (!r.painter)
        r.painter = std::make_unique<QPainter>();
    // The painter returned may be inactive, when there is no surface or begin fails, so callers
    // check isActive, as clearRaster does.
    if (r.painter->isActive() || !rasterHasSurface(r))
        return *r.painter;
    if (!r.painter->begin(r.device ? r.device : static_cast<QPaintDevice*>(&r.image)))
        return *r.painter;
    r.painter->setRenderHint(QPainter::Antialiasing, false);
    r.painter->setRenderHint(QPainter::TextAntialiasing, true);
    if (rasterThroughPainter(r)) {
        // The view maps canvas pixels to the device; drawing code sets and resets only the
        // world transform, never the view.
        const QRect canvas(0, 0, r.logicalWidth, r.logicalHeight);
        // For example, an 800 x 600 canvas at scale 2 with origin (10, 20) gets the viewport (10,
        // 20, 1600 x 1200), so canvas point (100, 50) lands at device point (210, 120).
        r.painter->setWindow(canvas);
        r.painter->setViewport(
            QRect(r.deviceOrigin, QSize(int(std::lround(r.logicalWidth * r.scale)),
                                        int(std::lround(r.logicalHeight * r.scale)))));
        if (r.device) {
            r.painter->setRenderHint(QPainter::LosslessImageRendering, true);
            // Only a device gets this clip, since an image already bounds what can be painted. It
            // keeps drawing inside the canvas's area of the page.
            r.painter->setClipRect(canvas);
        }
    }
    return *r.painter;
}

PixelView writablePixels(Raster& r)
{
    PixelView view;
    if (r.image.isNull())
        return view;
    // Non-const bits() detaches a shared image first, so writes through the view reach only this
    // raster. The stride counts 32-bit pixels, not bytes.
    view.bits = reinterpret_cast<std::uint32_t*>(r.image.bits());
    view.stride = r.image.bytesPerLine() / 4;
    view.width = r.image.width();
    view.height = r.image.height();
    return view;
}

void clearRaster(Raster& r, Colour colour)
{
    // A device has no pixels, so its canvas area is painted through the painter. Otherwise every
    // pixel of the image is filled directly, which on a scaled raster means the whole enlarged
    // image.
    if (r.device) {
        QPainter& p = rasterPainter(r);
        if (p.isActive())
            p.fillRect(QRect(0, 0, r.logicalWidth, r.logicalHeight),
                       QColor::fromRgb(toQRgb(colour)));
        return;
    }
    const PixelView px = writablePixels(r);
    px.fill(0, 0, px.width, px.height, toQRgb(colour));
}

void setPen(Raster& r, int width, PenStyle style)
{
    r.penWidth = width;
    r.penStyle = style;
}

Colour pixelAt(const Raster& r, int x, int y)
{
    if (rasterThroughPainter(r)) {
        if (x < 0 || y < 0 || x >= r.logicalWidth || y >= r.logicalHeight)
            return -1;
        // Reads the device pixel under the canvas pixel's centre: at scale 1.5, canvas x 3 reads
        // device x int(5.25) = 5. A device raster's null image then gives -1.
        x = int((x + 0.5) * r.scale);
        y = int((y + 0.5) * r.scale);
    }
    if (r.image.isNull() || x < 0 || y < 0 || x >= r.image.width() || y >= r.image.height())
        return -1;
    const auto* row = reinterpret_cast<const std::uint32_t*>(r.image.constScanLine(y));
    return fromQRgb(row[x]);
}

void copyRaster(const Raster& src, Raster& dst, int x, int y)
{
    // A device destination has no pixels to copy into.
    if (src.image.isNull() || dst.device)
        return;
    if (rasterThroughPainter(dst)) {
        // Only the position is scaled: src is taken to be of dst's scale, so its pixels are
        // already device pixels.
        x = int(std::lround(x * dst.scale));
        y = int(std::lround(y * dst.scale));
    }
    const int srcWidth = src.image.width();
    const int srcHeight = src.image.height();
    const PixelView to = writablePixels(dst);
    if (to.empty())
        return;
    // Clipping in 64 bits keeps x + srcWidth from overflowing. For example, a 20-wide source at x
    // = -5 on a 100-wide raster fills columns 0 to 14, read from source column 5 on.
    const std::int64_t x1 = std::max<std::int64_t>(x, 0);
    const std::int64_t y1 = std::max<std::int64_t>(y, 0);
    const std::int64_t x2 = std::min<std::int64_t>(std::int64_t{x} + srcWidth, to.width);
    const std::int64_t y2 = std::min<std::int64_t>(std::int64_t{y} + srcHeight, to.height);
    if (x1 >= x2 || y1 >= y2)
        return;
    const auto* from = reinterpret_cast<const std::uint32_t*>(src.image.constBits());
    const std::int64_t fromStride = src.image.bytesPerLine() / 4;
    const std::size_t bytes = static_cast<std::size_t>(x2 - x1) * 4;
    auto copyRow = [&](std::int64_t row) {
        const std::uint32_t* source = from + (row - y) * fromStride + (x1 - x);
        // memmove: a raster copied onto itself overlaps.
        std::memmove(to.row(row) + x1, source, bytes);
    };
    // Rows run against the shift so that a copy onto the same raster reads every row
    // before it is overwritten.
    if (y > 0) {
        for (std::int64_t row = y2 - 1; row >= y1; --row)
            copyRow(row);
    } else {
        for (std::int64_t row = y1; row < y2; ++row)
            copyRow(row);
    }
}
