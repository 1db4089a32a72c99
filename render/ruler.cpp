#include "render/ruler.h"

#include "document/table_grid.h"
#include "platform/raster.h"
#include "render/cell_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr Colour RulerBackground = rgbColour(238, 233, 233);
constexpr Colour MinorTick = 0x808080;
constexpr Colour MajorTick = Red;
constexpr int CentredAlignment = 133;
constexpr int LeftAlignment = 131;
constexpr int LastPixelMark = 1200;

// Fonts are shared by equal requests, so asking again for each number costs a lookup.
std::shared_ptr<const RasterFont> rulerFont(int points)
{
    FontRequest request;
    request.face = "Tahoma";
    request.height = -static_cast<int>(std::nearbyint(points * CanvasDpi / 72.0));
    request.weight = 700;
    request.charset = 1;
    return createFont(request);
}

void startRuler(Raster& target)
{
    setTextColour(target, Black);
    setPen(target, 1, PenStyle::Solid);
    clearRaster(target, RulerBackground);
}

int rulerLength(const Raster& target, RulerOrientation orientation)
{
    return orientation == RulerOrientation::Horizontal ? rasterWidth(target) : rasterHeight(target);
}

// Depths d1..d2 across the strip at position p along it; the end depth is not drawn.
void tick(Raster& target, RulerOrientation orientation, int p, int d1, int d2, Colour colour)
{
    if (orientation == RulerOrientation::Horizontal)
        drawLine(target, p, d1, p, d2, colour);
    else
        drawLine(target, d1, p, d2, p, colour);
}

void label(Raster& target, RulerOrientation orientation, int p, const std::string& text)
{
    if (orientation == RulerOrientation::Horizontal)
        setTextPosition(target, p, 0);
    else
        setTextPosition(target, 0, p);
    printLine(target, std::u16string(text.begin(), text.end()));
}

// A page position on a strip stretched by `along`.
int stretched(std::int64_t p, double along)
{
    if (along == 1.0)
        return static_cast<int>(p);
    return static_cast<int>(
        std::clamp<double>(std::round(static_cast<double>(p) * along), -(1 << 24), 1 << 24));
}

// Numbers are written as a signed conversion writes positive numbers: one leading blank.
std::string blankedNumber(int n)
{
    std::string text(1, ' ');
    return text.append(std::to_string(n));
}

} // namespace

void drawMetricRuler(Raster& target, RulerOrientation orientation, double along)
{
    startRuler(target);
    selectFont(target, rulerFont(6));
    const int length = rulerLength(target, orientation);
    for (int mm = 0;; ++mm) {
        // The page is measured at the canvas's own resolution, so that its 1122 pixels read
        // as the 297 millimetres of an A4 sheet.
        const int p = stretched(std::lround(CanvasDpi * mm / 25.4), along);
        if (mm % 10 == 0) {
            tick(target, orientation, p, 11, 20, MajorTick);
            if (mm > 0)
                label(target, orientation, p - 3, blankedNumber(mm / 10));
        } else if (mm % 5 == 0) {
            tick(target, orientation, p, 14, 20, Black);
        } else {
            tick(target, orientation, p, 15, 20, MinorTick);
        }
        if (p >= length)
            break;
    }
}

void drawPixelRuler(Raster& target, RulerOrientation orientation, double along)
{
    startRuler(target);
    const int labelPoints = orientation == RulerOrientation::Vertical ? 5 : 6;
    for (int page = 0; page <= LastPixelMark; page += 5) {
        const int p = stretched(page, along);
        if (page % 10 != 0) {
            tick(target, orientation, p, 15, 23, Black);
            continue;
        }
        tick(target, orientation, p, 14, 23, Black);
        if (page % 50 == 0 && page > 0) {
            selectFont(target, rulerFont(labelPoints));
            label(target, orientation, p - 5, std::to_string(page));
            tick(target, orientation, p, 13, 23, MajorTick);
        }
    }
}

void drawCellNumberRuler(Raster& target, RulerOrientation orientation, const TableGrid& grid,
                         double along)
{
    startRuler(target);
    const auto font = rulerFont(6);
    selectFont(target, font);
    const bool horizontal = orientation == RulerOrientation::Horizontal;
    const int count = std::clamp<int>(horizontal ? grid.columns : grid.rows, 0, GridSize);
    const int pitch =
        horizontal ? grid.cellWidth + grid.separation : grid.cellHeight + grid.separation;
    const int length = rulerLength(target, orientation);
    // The line thickness comes from work files as any int32; the area is held to a range
    // that cannot overflow, far beyond any strip.
    const auto area = [&](int side) {
        return static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t(side) - grid.lineThickness, -(1 << 24), 1 << 24));
    };
    // Only the side along the strip follows the zoom: across, the strip keeps its depth.
    const int cellWidth = horizontal ? stretched(grid.cellWidth, along) : grid.cellWidth;
    const int cellHeight = horizontal ? grid.cellHeight : stretched(grid.cellHeight, along);
    const int areaWidth = area(cellWidth);
    const int areaHeight = area(cellHeight);
    for (int i = 0; i < count; ++i) {
        const int at = stretched(std::int64_t(i) * pitch + 2, along);
        // Boxes past the end of the strip would only be clipped away.
        if (at >= length && pitch > 0)
            break;
        const std::string number = blankedNumber(i + 1);
        const std::u16string text(number.begin(), number.end());
        if (horizontal) {
            drawBox(target, at, 2, at + cellWidth, cellHeight + 2, Black, BoxFill::None, Black);
            drawCellText(target, text, CentredAlignment, at, 2, areaWidth, areaHeight, font, Black);
        } else {
            drawBox(target, 2, at, cellWidth + 2, at + cellHeight, Black, BoxFill::None, Black);
            drawCellText(target, text, LeftAlignment, 7, at, areaWidth, areaHeight, font, Black);
        }
    }
}

void drawRuler(Raster& target, int rulerKind, RulerOrientation orientation, const TableGrid& grid,
               double along)
{
    switch (rulerKind) {
    case 1:
        drawMetricRuler(target, orientation, along);
        break;
    case 2:
        drawPixelRuler(target, orientation, along);
        break;
    case 3:
        drawCellNumberRuler(target, orientation, grid, along);
        break;
    default:
        break;
    }
}
