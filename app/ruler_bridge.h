#pragma once

// The ruler painter lives in render/ruler.h. Until it has landed this header stands in for
// it and draws nothing, so that the window builds and shows plain rulers.
#if __has_include("render/ruler.h")
#include "render/ruler.h"
#else
#include "platform/raster.h"

struct TableGrid;
enum class RulerOrientation { Horizontal = 0, Vertical = 1 };
inline void drawRuler(Raster&, int, RulerOrientation, const TableGrid&) {}
#endif
