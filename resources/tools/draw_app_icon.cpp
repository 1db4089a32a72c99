/*
 * Draws the application icon at a requested pixel size: a sheet ruled into squares, with three
 * chart boxes joined by connector lines. IconGrid turns the 16-unit design coordinates into whole
 * pixels for the given size, and appIcon and chartBox place every shape through it. Detail depends
 * on size: rounded corners and the name bar in each box appear only from 32 or 64 pixels up, and
 * the squares get finer as the icon grows. drawAppIcon hands appIcon to renderPicture as the
 * painting callback.
 */
#include "resources/tools/picture_drawing.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The icon is designed on a 16 x 16 grid and scaled; every edge is snapped to a whole pixel
// so that it stays sharp at each size, and no stroke becomes thinner than one pixel. Edges
// are rounded away from the middle, so that the two halves stay mirror images.
struct IconGrid {
    // Icon edge in pixels; size / 2 is the pixel that the design centre, 8, maps to.
    int size;
    double unit;

    // Measures from the centre so that rounding is symmetric: at size 22 (unit 1.375), at(4.5) =
    // 11 - 5 = 6 and at(11.5) = 11 + 5 = 16, leaving 6 pixels on each side.
    int at(double v) const { return size / 2 + static_cast<int>(std::lround((v - 8) * unit)); }
    int thickness(double units) const
    {
        // At size 16, 0.0625 units rounds to 0 and is raised to 1.
        return std::max(1, static_cast<int>(std::lround(units * unit)));
    }
    // A band of the given thickness centred on position c.
    QRectF vertical(double c, double top, double bottom, double units) const
    {
        // The width is rounded first and the left edge placed half a width before the centre, so
        // the band is whole pixels wide: at size 64, 0.6 units gives 2 pixels starting at 31,
        // covering 31 and 32 around the centre 32.
        const int w = thickness(units);
        return QRectF(std::lround(c * unit - w / 2.0), at(top), w, at(bottom) - at(top));
    }
    QRectF horizontal(double c, double left, double right, double units) const
    {
        const int h = thickness(units);
        return QRectF(at(left), std::lround(c * unit - h / 2.0), at(right) - at(left), h);
    }
};

void chartBox(QPainter& p, const IconGrid& g, double x1, double y1, double x2, double y2,
              QColor fill, QColor edge)
{
    const QRectF r(g.at(x1), g.at(y1), g.at(x2) - g.at(x1), g.at(y2) - g.at(y1));
    const int line = g.thickness(0.25);
    // The path is inset by half a line so that the pen, which is centred on the path, stays inside
    // the box's pixel edges.
    if (g.size >= 64) {
        const double radius = g.unit * 0.6;
        QPainterPath path;
        path.addRoundedRect(r.adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0), radius,
                            radius);
        p.fillPath(path, fill);
        p.strokePath(path, QPen(edge, line));
    } else {
        // The edge colour fills the whole box and the fill is laid over it, inset by one line
        // width, leaving a crisp pixel border.
        p.fillRect(r, edge);
        p.fillRect(r.adjusted(line, line, -line, -line), fill);
    }
    // A name written in the box, where there is room for one.
    if (g.size >= 32) {
        const double cy = (y1 + y2) / 2.0;
        const int h = g.thickness(0.45);
        // The bar is inset by 22% of the box width on each side; for the top box, 7 units wide,
        // that is about 1.5 units.
        const double inset = (x2 - x1) * 0.22;
        p.fillRect(QRectF(g.at(x1 + inset), std::lround(cy * g.unit - h / 2.0),
                          g.at(x2 - inset) - g.at(x1 + inset), h),
                   QColor(255, 255, 255, 235));
    }
}

void appIcon(QPainter& p, int size)
{
    const IconGrid g{size, size / 16.0};
    const QColor paper(253, 253, 247);
    const QColor paperEdge(96, 112, 140);
    const QColor squares(172, 200, 235);

    // 0.2 units from 64 up (1 px at 64, 2 at 128, 3 at 256); below that, 1/16 unit rounds to 0 and
    // is clamped to 1 pixel.
    const int border = g.thickness(size >= 64 ? 0.2 : 0.0625);
    QPainterPath sheet;
    const QRectF whole(0, 0, size, size);
    if (size >= 32)
        sheet.addRoundedRect(
            whole.adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0), g.unit * 0.8,
            g.unit * 0.8);
    else
        sheet.addRect(whole);
    p.fillPath(sheet, paper);

    // The grid has 4 squares per side below 32 pixels, 8 below 128, and 16 above; grid lines are
    // size / 128 wide, at least 1, so 2 pixels at 256.
    const int squaresPerSide = size < 32 ? 4 : size < 128 ? 8 : 16;
    const int gridLine = std::max(1, static_cast<int>(std::lround(size / 128.0)));
    p.save();
    // The clip keeps grid lines out of the rounded corners; restore drops it before the outline is
    // drawn over the line ends.
    p.setClipPath(sheet);
    for (int i = 1; i < squaresPerSide; ++i) {
        const int pos =
            static_cast<int>(std::lround(static_cast<double>(i) * size / squaresPerSide));
        p.fillRect(QRectF(pos, 0, gridLine, size), squares);
        p.fillRect(QRectF(0, pos, size, gridLine), squares);
    }
    p.restore();
    if (size >= 32)
        p.strokePath(sheet, QPen(paperEdge, border));
    else
        box(p, 0, 0, size - 1, size - 1, QColor(), paperEdge);

    const QColor connector(40, 44, 56);
    const double line = 0.6;
    // Connectors are drawn before the boxes so that the boxes cover their ends; the bar at 8.5
    // runs half a line past the drops at 4 and 12 so that the corners close.
    p.fillRect(g.vertical(8, 6, 8.5, line), connector);
    p.fillRect(g.horizontal(8.5, 4 - line / 2, 12 + line / 2, line), connector);
    p.fillRect(g.vertical(4, 8.5, 10, line), connector);
    p.fillRect(g.vertical(12, 8.5, 10, line), connector);

    chartBox(p, g, 4.5, 2, 11.5, 6, QColor(58, 112, 204), QColor(22, 52, 112));
    chartBox(p, g, 1.5, 10, 6.5, 14, QColor(246, 146, 40), QColor(140, 70, 10));
    chartBox(p, g, 9.5, 10, 14.5, 14, QColor(60, 170, 80), QColor(20, 90, 36));
}

} // namespace

QImage drawAppIcon(int size)
{
    return renderPicture(size, size, [size](QPainter& p) { appIcon(p, size); });
}
