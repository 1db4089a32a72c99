#pragma once

#include "i18n/message_catalog.h"

#include <string>
#include <string_view>

// The texts of making a box from a rectangle of cells and of connecting boxes, in six
// languages.
enum class BoxText {
    MakeBoxItem,
    ConnectBoxesItem,
    NoRectangle,
    CrossesBox,
    DifferentSizes,
    CancelledCell,
    CrossesLine,
    TooFewBoxes,
    NoRoom,
    Blocked,
};

std::string_view boxText(BoxText text, LanguageId language);
// The same in the current language.
std::string boxMessage(BoxText text);
