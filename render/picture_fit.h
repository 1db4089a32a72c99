#pragma once

#include "render/picture_cache.h"
#include "render/pictures.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class MessageService;

// The steps of picture and icon loading that painting at 96 dpi and painting at a device's
// resolution share.

// A picture file fitted to a slot: the decoded file, the size the fit gives it and its key in
// the cache of fitted pictures. Painting at another resolution gives the same picture another
// size and a key that names it (deviceWidth, deviceHeight); the pixels are resampled from the
// decoded file at that size.
struct FittedPicture {
    std::shared_ptr<const QImage> source;
    QSize size;
    PictureKey key;
};

// The file as this paint found it fitted to a slot, proportions kept; nothing when it would
// give nothing (with the loader's messages).
std::optional<FittedPicture> fittedOfThisPaint(const std::string& path, Colour background,
                                               int slotWidth, int slotHeight, PictureState& state,
                                               MessageService& messages);

// The fitted picture over at least `part` (in its own coordinates, inside its size): the
// decoded file resampled to f.size on the background, from the cache when it holds that part,
// with the image's offset() telling where the held part starts. Nothing when no raster of
// that size can be made.
std::shared_ptr<const QImage> fittedPart(const FittedPicture& f, QRect part, PictureState& state);

// The icon file as it is now, loaded by `load` once while the file stays as it is and kept
// under (width, height, device): nothing when the file is missing or cannot be read, and a
// file that cannot be read is not tried again until it changes.
std::shared_ptr<const QImage> cachedIcon(const std::string& path, int width, int height,
                                         QSize device,
                                         const std::function<std::optional<QImage>()>& load,
                                         PictureState& state);
