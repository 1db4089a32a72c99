#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPaintDevice;

// Draws a picture of canvas pixels onto a vector device: device units to the canvas pixel,
// the picture's top-left corner at origin. False when it could not be drawn.
using DrawOnDevice = std::function<bool(QPaintDevice& device, double scale, QPoint origin)>;

// A one-page A4 PDF, as encodePdfPage lays out a picture of that size (landscape when wider
// than tall, true size from the top-left corner, scaled down only to fit), drawn as vector
// paths and text; empty when the page cannot be made.
std::vector<std::uint8_t> encodeVectorPdfPage(QSize picture, const std::string& title,
                                              const DrawOnDevice& draw);

// An SVG document of the picture at its true size (96 pixels to the inch); empty on failure.
std::vector<std::uint8_t> encodeSvgPicture(QSize picture, const std::string& title,
                                           const DrawOnDevice& draw);

// The scale and place at which a picture of that size lies on a page of pageSize device units
// at dotsPerInch: true size from the top-left corner, scaled down only to fit.
struct PagePlacement {
    double scale = 1;
    QPoint origin;
};
PagePlacement placeOnPage(QSize picture, QSize pageSize, double dotsPerInch);
