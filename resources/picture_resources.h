#pragma once

#include <QString>

#include <array>

// The sizes at which the application icon is kept, for the window and the desktop.
constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The resource path of a picture known by its number: ":/#800" for menu picture 800, and
// likewise the flags 300..305, the application icon 200 and the author frames 701..707.
QString pictureResource(int number);
// The resource path of the application icon at one of AppIconSizes.
QString appIconResource(int size);
