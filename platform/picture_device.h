#pragma once

#include "document/colour.h"

#include <QImage>
#include <QRect>

#include <optional>

struct Raster;

// Pictures drawn at the resolution of what a raster paints on, rather than as the 96-dpi
// picture enlarged: on a scaled raster each canvas rectangle is given its own device pixels,
// and on a vector device (a PDF or SVG page, a printer) a picture is embedded with as many
// pixels as the printed box can use.

// The device pixels of a scaled raster's image that a rectangle of canvas pixels covers, edge
// for edge where a box filled over that rectangle lands; the rectangle itself on a raster of
// scale 1. Only for rasters with an image.
QRect deviceRectOf(const Raster& r, const QRect& canvas);

// Copies the part `from` of a picture of device pixels to the raster's image with that part's
// top-left corner at the device pixel `at`, pixel for pixel (the raster's scale is not
// applied), over what is there.
void drawDevicePixels(Raster& r, QPoint at, const QImage& picture, const QRect& from);

// Draws the whole picture resampled smoothly into the device rectangle `to` of the raster's
// image, only inside `clip`, over what is there (transparent parts keep it), or, given a
// background, over the background filled there first: for a picture too large to be
// resampled into a picture of its own first.
void drawResampledDevicePixels(Raster& r, const QImage& picture, const QRect& to, const QRect& clip,
                               std::optional<Colour> background);

// Pixels of an embedded picture to one canvas pixel on a raster's vector device: 300 to the
// inch of the box as it is printed, fewer where the page shrinks the table to fit; 0 when the
// raster draws on no device.
double embeddedPixelsPerCanvasPixel(const Raster& r);
constexpr int EmbeddedPictureDpi = 300;

// Draws a picture onto a raster's vector device into a rectangle of canvas pixels (fractions
// allowed), as it is, without resampling it: the device keeps its pixels.
void drawEmbeddedPicture(Raster& r, const QRectF& to, const QImage& picture, const QRect& from);
