#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

// A one-page A4 PDF of a picture: landscape when the picture is wider than it is tall,
// portrait otherwise; the picture at its true size (96 pixels to the inch) from the page's
// top-left corner, scaled down with its proportions only when it would not fit the page,
// embedded without lossy compression; title is the document title. Empty when the picture
// is null or the page cannot be made.
std::vector<std::uint8_t> encodePdfPage(const QImage& picture, const std::string& title);

// The page's size in pixels at 96 to the inch, for the orientation the picture selects.
QSize pdfPageSizeFor(const QImage& picture);
