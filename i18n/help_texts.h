#pragma once

#include <string>

// The Help menu and what its items show, in the six languages of the catalogue.
enum class HelpText : int {
    HelpMenu,
    ShortcutsItem,
    AboutItem,
    // Heads the list of the menus' keys; the canvas's own keys follow it.
    ShortcutsHeading,
    CanvasKeys,
    // %1 the version, %2 the version of Qt.
    About,
};

// The text in the current language.
std::string helpText(HelpText text);
