#include "render/pictures.h"

#include "render/picture_fit.h"
#include "render/pictures_device.h"

#include "platform/message_service.h"
#include "platform/picture_codec.h"
#include "platform/picture_device.h"
#include "platform/raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace {

constexpr const char* LoaderName = "[GraphicLoadImageFileToBitmap]";
// Largest fitted picture loadPictureBitmap makes whole.
constexpr std::int64_t MaxFittedPixels = 64 * 1024 * 1024;
// Largest part of a fitted picture kept from its top-left corner: four canvases. A part that
// starts further in (a slot reaching far above or left of the canvas) is scaled on its own.
constexpr std::int64_t MaxHeldPartPixels = 4 * 1122 * 1122;
constexpr int ScalingBlock = 64;

struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    FileVersion version() const { return {size, modifiedNs}; }
};

FileStamp stampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

FileStamp stampOf(const std::string& path, PictureState& state)
{
    const auto known = state.stamps.find(path);
    if (known != state.stamps.end())
        return known->second ? FileStamp{true, known->second->first, known->second->second}
                             : FileStamp{};
    const FileStamp stamp = stampOf(path);
    state.stamps.emplace(path, stamp.exists ? std::optional(stamp.version()) : std::nullopt);
    return stamp;
}

// Rounds to the nearest integer, an exact half to the even one.
int roundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

void showLoaderMessage(MessageService& messages, const std::string& text)
{
    messages.showMessage(text, "", MessageButtons::Ok);
}

// The decoded file, from the cache while the file is unchanged. A file that cannot be decoded
// is reported once and not read again until it changes.
std::shared_ptr<const QImage> decodedSource(const std::string& path, const FileStamp& stamp,
                                            PictureState& state, MessageService& messages)
{
    const PictureKey key{path, stamp.size, stamp.modifiedNs, 0, 0, 0, false};
    if (auto cached = state.sources.find(key))
        return cached;
    const auto unreadable = state.unreadablePictures.find(path);
    if (unreadable != state.unreadablePictures.end() && unreadable->second == stamp.version())
        return nullptr;
    std::optional<QImage> picture = loadPicture(path);
    if (!picture || picture->isNull()) {
        state.unreadablePictures[path] = stamp.version();
        showLoaderMessage(messages, std::string(LoaderName) +
                                        " [GdipLoadImagefromFile] read error on <" + path + ">");
        return nullptr;
    }
    state.unreadablePictures.erase(path);
    auto source = std::make_shared<const QImage>(std::move(*picture));
    state.sources.insert(key, source);
    return source;
}

// The fit rule: a picture larger than the slot in its dominant direction shrinks with its
// proportions; one that is not is stretched to the whole slot.
std::optional<QSize> fitToSlot(double iw, double ih, int w, int h, bool keepAspect)
{
    if (iw == 0 || ih == 0)
        return std::nullopt;
    if (w == 0)
        w = roundHalfEven(iw);
    if (h == 0)
        h = roundHalfEven(ih);
    if (keepAspect) {
        if (iw / w > ih / h) {
            if (w < iw)
                h = roundHalfEven(ih / (iw / w));
        } else if (h < ih) {
            w = roundHalfEven(iw / (ih / h));
        }
    }
    if (w <= 0 || h <= 0)
        return std::nullopt;
    return QSize(w, h);
}

// Within a paint the stamps taken at its start stand; a direct load looks at the file now.
enum class Stamps { OfThisPaint, Now };

std::optional<FittedPicture> fitted(const std::string& path, Colour background, int w, int h,
                                    bool keepAspect, Stamps stamps, PictureState& state,
                                    MessageService& messages)
{
    if (keepAspect && (w == 0 || h == 0))
        return std::nullopt;
    const FileStamp stamp = stamps == Stamps::Now ? stampOf(path) : stampOf(path, state);
    if (!stamp.exists) {
        showLoaderMessage(messages,
                          std::string(LoaderName) + " called on <" + path + "> Missing file");
        return std::nullopt;
    }
    auto source = decodedSource(path, stamp, state, messages);
    if (!source)
        return std::nullopt;
    const auto size = fitToSlot(source->width(), source->height(), w, h, keepAspect);
    if (!size)
        return std::nullopt;
    return FittedPicture{
        std::move(source), *size,
        PictureKey{path, stamp.size, stamp.modifiedNs, w, h, background, keepAspect}};
}

QRect heldPart(const QImage& held)
{
    return QRect(held.offset(), held.size());
}

} // namespace

// The fitted picture over at least `part`: held from its top-left corner when that stays
// small, so that every cell showing the file in a slot of that size shares one scaling, and
// scaled on its own otherwise. What is scaled is exactly what the whole fitted picture holds
// there.
std::shared_ptr<const QImage> fittedPart(const FittedPicture& f, QRect part, PictureState& state)
{
    std::shared_ptr<const QImage> held = state.cache.find(f.key);
    if (held && heldPart(*held).contains(part))
        return held;
    QRect make(QPoint(0, 0), part.bottomRight());
    if (held && held->offset().isNull())
        make = make.united(heldPart(*held));
    // Smooth scaling computes a row in blocks of pixels and the few left over at its end
    // differently, in the last bit: a held row is as long as the picture's, or a whole
    // number of blocks, so that its pixels are exactly those of the whole picture's row.
    make.setWidth(
        std::min(f.size.width(), (make.width() + ScalingBlock - 1) / ScalingBlock * ScalingBlock));
    if (std::int64_t(make.width()) * make.height() > MaxHeldPartPixels)
        make = part;
    Raster raster = createRaster(make.width(), make.height());
    if (rasterImage(raster).isNull())
        return nullptr;
    clearRaster(raster, f.key.background);
    if (!drawPictureScaledPart(raster, *f.source, f.size.width(), f.size.height(), make.x(),
                               make.y()))
        return nullptr;
    QImage image = rasterImage(raster);
    image.setOffset(make.topLeft());
    auto result = std::make_shared<const QImage>(std::move(image));
    state.cache.insert(f.key, result);
    return result;
}

void startPicturePaint(PictureState& state)
{
    state.stamps.clear();
}

bool pictureFileExists(const std::string& path, PictureState& state)
{
    return !path.empty() && stampOf(path, state).exists;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

std::shared_ptr<const QImage> GraphicLoadImageFileToBitmap(const std::string& path,
                                                           Colour background, int w, int h,
                                                           bool keepAspect, PictureState& state,
                                                           MessageService& messages)
{
    const auto f = fitted(path, background, w, h, keepAspect, Stamps::Now, state, messages);
    if (!f || std::int64_t(f->size.width()) * f->size.height() > MaxFittedPixels)
        return nullptr;
    auto whole = fittedPart(*f, QRect(QPoint(0, 0), f->size), state);
    if (!whole || whole->size() == f->size)
        return whole;
    // The cache held a larger part than the picture itself: never, as parts lie inside it.
    return std::make_shared<const QImage>(whole->copy(QRect(QPoint(0, 0), f->size)));
}

std::shared_ptr<const QImage> loadPictureBitmap(const std::string& path, int slotWidth,
                                                int slotHeight, Colour background,
                                                PictureState& state, MessageService& messages)
{
    return GraphicLoadImageFileToBitmap(path, background, slotWidth, slotHeight, true, state,
                                        messages);
}

std::optional<QSize> fittedPictureSize(const std::string& path, int slotWidth, int slotHeight,
                                       PictureState& state, MessageService& messages)
{
    const auto f =
        fitted(path, 0, slotWidth, slotHeight, true, Stamps::OfThisPaint, state, messages);
    if (!f)
        return std::nullopt;
    return f->size;
}

std::optional<FittedPicture> fittedOfThisPaint(const std::string& path, Colour background,
                                               int slotWidth, int slotHeight, PictureState& state,
                                               MessageService& messages)
{
    return fitted(path, background, slotWidth, slotHeight, true, Stamps::OfThisPaint, state,
                  messages);
}

void drawFittedPicturePart(Raster& target, int x, int y, const std::string& path, int slotWidth,
                           int slotHeight, Colour background, QRect part, PictureState& state,
                           MessageService& messages)
{
    const auto f = fittedOfThisPaint(path, background, slotWidth, slotHeight, state, messages);
    if (!f)
        return;
    part &= QRect(QPoint(0, 0), f->size);
    if (part.isEmpty())
        return;
    if (rasterThroughPainter(target)) {
        drawFittedPictureAtDeviceResolution(target, QPoint(x, y), *f, part, state);
        return;
    }
    const auto held = fittedPart(*f, part, state);
    if (!held)
        return;
    // Whatever clip the text drawn before left on the raster's painter does not apply.
    drawDevicePixels(target, QPoint(x + part.x(), y + part.y()), *held,
                     part.translated(-held->offset()));
}

std::shared_ptr<const QImage> cachedIcon(const std::string& path, int width, int height,
                                         QSize device,
                                         const std::function<std::optional<QImage>()>& load,
                                         PictureState& state)
{
    const FileStamp stamp = stampOf(path);
    if (!stamp.exists)
        return nullptr;
    const PictureKey key{path, stamp.size, stamp.modifiedNs, width,          height,
                         0,    false,      device.width(),   device.height()};
    std::shared_ptr<const QImage> icon = state.icons.find(key);
    if (icon)
        return icon;
    const auto unreadable = state.unreadableIcons.find(path);
    if (unreadable != state.unreadableIcons.end() && unreadable->second == stamp.version())
        return nullptr;
    std::optional<QImage> loaded = load();
    if (!loaded) {
        state.unreadableIcons[path] = stamp.version();
        return nullptr;
    }
    state.unreadableIcons.erase(path);
    icon = std::make_shared<const QImage>(std::move(*loaded));
    state.icons.insert(key, icon);
    return icon;
}

void renderIcon(Raster& target, const std::string& path, int x1, int y1, int x2, int y2,
                PictureState& state, const QRect* part)
{
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    if (width < 0 || height < 0)
        return;
    // A size of 0 keeps the icon's own size, which is never larger than 256 pixels.
    const QRect reach(x1, y1, width == 0 ? 256 : width, height == 0 ? 256 : height);
    if (!reach.intersects(QRect(0, 0, rasterWidth(target), rasterHeight(target))))
        return;
    if (rasterThroughPainter(target) && width > 0 && height > 0) {
        renderIconAtDeviceResolution(target, path, QRect(x1, y1, width, height), state, part);
        return;
    }
    const auto icon = cachedIcon(
        path, width, height, {}, [&] { return loadIcon(path, width, height); }, state);
    if (icon)
        drawIconImage(target, *icon, x1, y1, width, height, part);
}

PictureReference splitPictureReference(const std::string& reference)
{
    PictureReference result;
    const auto bar = reference.find('|');
    result.path = reference.substr(0, bar);
    if (bar == std::string::npos)
        return result;
    std::string colourText = reference.substr(bar + 1);
    colourText = colourText.substr(0, colourText.find('|'));
    // The colour was written as a plain decimal number; anything else reads as 0, as a cut
    // reference does.
    std::size_t i = 0;
    bool negative = false;
    if (i < colourText.size() && (colourText[i] == '-' || colourText[i] == '+'))
        negative = colourText[i++] == '-';
    std::int64_t value = 0;
    for (; i < colourText.size() && colourText[i] >= '0' && colourText[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (colourText[i] - '0'), 0xFFFFFFFFLL);
    result.background = static_cast<Colour>(static_cast<std::uint32_t>(negative ? -value : value));
    return result;
}
