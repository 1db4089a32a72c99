#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// A PNG file of the picture with its resolution: 8-bit palette when it is opaque and has at
// most 256 colours, otherwise 8-bit RGB, or RGBA when it has an alpha channel. Written with libpng
// directly: Qt's writer first loads every image plugin installed, which costs a command-line export
// more than the whole table does. The image data is deflated beforehand, a large picture in two
// parts at once. Empty when the picture is null or libpng or zlib fails.
std::vector<std::uint8_t> encodePng(const QImage& picture);
