#pragma once

class MainWindow;

// How far down the view scrolls: half the page, so the page's last row can reach the middle
// of the canvas. A page step tests the bound before it moves and may end up to 99 pixels
// beyond it, as users of the earlier version know it to.
constexpr int ScrollBound = 561;
constexpr int WheelStep = 15;

// Moves the view offset for a scroll key (Qt's key code); true when the view must be
// refreshed: a step that moved, End and Home always. Other keys return false.
// A zoomed-in view may scroll further (bound) where the page's bottom needs it.
bool scrollForKey(int key, int& viewOffsetY, int bound = ScrollBound);
// One wheel notch, towards the user (negative) or away from it (positive); the view is
// refreshed after every notch whether it moved or not.
void scrollForWheel(int notch, int& viewOffsetY, int bound = ScrollBound);

// The vertical ruler at the view offset: cleared to paper, drawn for the ruler kind, shown
// through its buffer (zoomed as the canvas is); the canvas then gets the keyboard focus, and
// the scroll bar follows the offset.
void repaintRuler(MainWindow& window);
// The table bitmap as painted last, shown at the view offset. It is what a full repaint
// would show as long as no cell and nothing the painter reads has changed since.
void showTableAtViewOffset(MainWindow& window);
