#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// A PNG file of the picture: 8-bit RGB, or RGBA when the picture has an alpha channel, with
// its resolution. Written with libpng directly: Qt's writer first loads every image plugin
// installed, which costs a command-line export more than the whole table does. Empty when
// the picture is null or libpng fails.
std::vector<std::uint8_t> encodePng(const QImage& picture);
