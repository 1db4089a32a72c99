#pragma once

#include "document/colour.h"
#include "render/picture_cache.h"

#include <QImage>
#include <QRect>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class MessageService;
struct Raster;

// The version of a file a decode result belongs to: its size and modification time.
using FileVersion = std::pair<std::int64_t, std::int64_t>;

// What the picture loading keeps between repaints. A table may name one file in many cells
// and every scroll step repaints, so each file is decoded once while it stays as it is, a
// file that cannot be decoded is not tried again (and its read-error box not shown again)
// until it changes, and only the part of a fitted picture that can reach the canvas is
// scaled.
struct PictureState {
    // Fitted pictures, each held from its top-left corner as far as a paint has needed it
    // (the image's offset() tells where a held part starts when it does not).
    PictureCache cache;
    // Decoded files. Room for the largest picture the decoder accepts.
    PictureCache sources{192u * 1024u * 1024u};
    std::map<std::string, FileVersion> unreadablePictures;
    // Icons scaled to their cells (or, for cells larger than the canvas, as they are in the
    // file, scaled while drawn), and the icon files that could not be read as they are now.
    PictureCache icons{16u * 1024u * 1024u};
    std::map<std::string, FileVersion> unreadableIcons;
    // What the files named in cells looked like at the start of this paint (missing files
    // as nothing): a table may name one file in thousands of cells.
    std::map<std::string, std::optional<FileVersion>, std::less<>> stamps;
};

// Forgets the file stamps of the last paint; the painter calls it as it starts.
void startPicturePaint(PictureState& state);

// fileExists for a picture path, asked once per paint.
bool pictureFileExists(const std::string& path, PictureState& state);

// A path exists when its attributes can be read (a folder counts).
bool fileExists(const std::string& path);

// Loads the picture at path into a new picture of width x height on the background colour;
// with keepAspect, a picture larger than the slot in its dominant direction shrinks with
// its proportions, and one that is not is stretched to the whole slot. Nothing when the
// slot is empty, the file is missing or cannot be decoded (with the loader's messages).
std::shared_ptr<const QImage> GraphicLoadImageFileToBitmap(const std::string& path,
                                                           Colour background, int width, int height,
                                                           bool keepAspect, PictureState& state,
                                                           MessageService& messages);

// The painter's entry: the picture fitted to a slot, proportions kept.
std::shared_ptr<const QImage> loadPictureBitmap(const std::string& path, int slotWidth,
                                                int slotHeight, Colour background,
                                                PictureState& state, MessageService& messages);

// The painter's two steps, which take the file as it was when the paint started: the size
// loadPictureBitmap gives the picture in a slot, without scaling it (nothing when it would
// give nothing)...
std::optional<QSize> fittedPictureSize(const std::string& path, int slotWidth, int slotHeight,
                                       PictureState& state, MessageService& messages);

// ...and the part `part` (in the fitted picture's own coordinates) of the picture fitted to a
// slot, drawn as copying the whole of loadPictureBitmap's result to (x, y) would draw it
// there; only that part is scaled. On a raster at a scale or on a vector device the same
// place holds the picture taken from the file at that device's resolution.
void drawFittedPicturePart(Raster& target, int x, int y, const std::string& path, int slotWidth,
                           int slotHeight, Colour background, QRect part, PictureState& state,
                           MessageService& messages);

// Draws an icon file scaled to the rectangle from (x1, y1) to (x2, y2), both included, with
// its transparency (at the device's resolution on a raster at a scale or a vector device);
// nothing when the file cannot be loaded. With a part, only inside it.
void renderIcon(Raster& target, const std::string& path, int x1, int y1, int x2, int y2,
                PictureState& state, const QRect* part = nullptr);

// Splits a cell's picture reference "path|colour" into the path and the colour it had before
// the picture was placed (0 when the colour text is not a number).
struct PictureReference {
    std::string path;
    Colour background = 0;
};
PictureReference splitPictureReference(const std::string& reference);
