#pragma once

#include <QPoint>
#include <QRect>

#include <string>

struct FittedPicture;
struct PictureState;
struct Raster;

// Pictures and icons on a raster that paints at a scale or on a vector device: placed where the
// 96-dpi picture has them, times the scale, with their pixels taken from the file at the
// device's resolution instead of the 96-dpi picture enlarged.

// Draws the part `part` (in the 96-dpi fitted picture's coordinates) of a fitted picture whose
// top-left corner lies at `origin` on the canvas. On a scaled raster the picture is resampled
// from the file to its device pixels; on a vector device the file's own pixels are embedded,
// shrunk only to what the printed box can use.
void drawFittedPictureAtDeviceResolution(Raster& target, QPoint origin, const FittedPicture& f,
                                         QRect part, PictureState& state);

// Draws an icon file over a box of canvas pixels (not empty), the same way.
void renderIconAtDeviceResolution(Raster& target, const std::string& path, const QRect& box,
                                  PictureState& state, const QRect* part = nullptr);
