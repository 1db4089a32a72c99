#pragma once

#include <QImage>

#include <optional>
#include <string>

// The image of an icon file that best suits a box of at most maxWidth x maxHeight pixels, as
// the file holds it, or shrunk to that size when it is larger: for a device that scales the
// icon itself and keeps its pixels (a PDF or SVG page). Nothing when the file cannot be read.
std::optional<QImage> loadIconUpTo(const std::string& path, int maxWidth, int maxHeight);
