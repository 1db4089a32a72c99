/*
 * Paints every tool bar picture with QPainter in a 24-unit square coordinate space, so the same
 * drawing serves at any pixel size. drawingFor maps a command id to its drawing function, and
 * painted runs that function on a transparent pixmap whose painter is scaled to the requested
 * size. toolBarIcon puts a 24-pixel and a 48-pixel version into one QIcon. The small helpers for
 * pens, boxes, the pointer, the page and the bent arrow are shared by several drawings, and each
 * of them sets its own pen and brush before drawing.
 */
#include "app/tool_bar_icons.h"

#include "app/import_chart_menu_command.h"
#include "app/menu_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The colours shared by all the drawings; Ink is also the default edge colour of box.
const QColor Ink(52, 52, 60);
const QColor Paper(255, 255, 255);
const QColor Grid(150, 160, 176);
const QColor Yellow(250, 214, 60);
const QColor Blue(44, 104, 200);
const QColor LightBlue(170, 206, 245);
const QColor Green(40, 160, 60);
const QColor Red(214, 40, 40);
const QColor Orange(244, 140, 36);
const QColor Folder(250, 208, 90);
const QColor FolderEdge(150, 104, 20);

using Drawing = std::function<void(QPainter&)>;

// Round caps and joins keep line ends and path corners smooth when a drawing is scaled up to 48
// pixels.
QPen pen(const QColor& colour, double width = 1.2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Callers use coordinates ending in .5, so that at 24 pixels a thin edge falls across the middle
// of a pixel row instead of straddling two rows.
void box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge = Ink)
{
    p.setPen(pen(edge));
    p.setBrush(fill);
    p.drawRect(r);
}

// The tip of the arrow is at (x, y); the shape reaches 8.5 units to the right and 12.5 units down
// from it.
void pointer(QPainter& p, double x, double y)
{
    QPainterPath arrow;
    arrow.moveTo(x, y);
    arrow.lineTo(x, y + 11);
    arrow.lineTo(x + 3, y + 8.5);
    arrow.lineTo(x + 5, y + 12.5);
    arrow.lineTo(x + 7, y + 11.5);
    arrow.lineTo(x + 5, y + 7.5);
    arrow.lineTo(x + 8.5, y + 7.5);
    arrow.closeSubpath();
    p.setPen(pen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(arrow);
}

// A sheet with its top right corner cut off; the two lines draw the fold, from (14.5, 2.5) down to
// (14.5, 7.5) and across to (19.5, 7.5).
void page(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(4.5, 2.5);
    sheet.lineTo(14.5, 2.5);
    sheet.lineTo(19.5, 7.5);
    sheet.lineTo(19.5, 21.5);
    sheet.lineTo(4.5, 21.5);
    sheet.closeSubpath();
    p.setPen(pen(Ink));
    p.setBrush(Paper);
    p.drawPath(sheet);
    p.drawLine(QPointF(14.5, 2.5), QPointF(14.5, 7.5));
    p.drawLine(QPointF(14.5, 7.5), QPointF(19.5, 7.5));
}

// A bent arrow from the right towards the left (mirrored for Redo).
void turnArrow(QPainter& p, bool mirrored)
{
    // Translating by 24 and then scaling x by -1 maps each x to 24 − x, so the head tip at x = 2
    // lands at x = 22, inside the same square. The transform is not restored afterwards, which is
    // harmless only because nothing is drawn after this on the same painter.
    if (mirrored) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    // The shaft leaves the head at (7, 9), curves round on the right and ends at (9, 20); the
    // filled triangle then points left to x = 2.
    QPainterPath bend;
    bend.moveTo(7, 9);
    bend.lineTo(14, 9);
    bend.cubicTo(22, 9, 22, 20, 14, 20);
    bend.lineTo(9, 20);
    p.setPen(pen(Blue, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    QPainterPath head;
    head.moveTo(2, 9);
    head.lineTo(9, 3.5);
    head.lineTo(9, 14.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPath(head);
}

void drawCellSelector(QPainter& p)
{
    // A 3 × 3 grid of 6-unit cells spanning 2.5 to 20.5 with the middle cell yellow. The pointer's
    // tip at (11.5, 10.5) lies inside that cell, which spans 8.5 to 14.5.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            box(p, QRectF(2.5 + 6 * i, 2.5 + 6 * j, 6, 6), i == 1 && j == 1 ? Yellow : Paper, Grid);
    pointer(p, 11.5, 10.5);
}

void drawEditText(QPainter& p)
{
    box(p, QRectF(2.5, 4.5, 15, 15), LightBlue);
    p.setPen(pen(Ink, 2));
    p.drawLine(QPointF(6, 8.5), QPointF(14, 8.5));
    p.drawLine(QPointF(10, 8.5), QPointF(10, 16.5));
    // A pencil laid across the corner.
    QPainterPath pencil;
    pencil.moveTo(13, 20);
    pencil.lineTo(20.5, 12.5);
    pencil.lineTo(22.5, 14.5);
    pencil.lineTo(15, 22);
    pencil.lineTo(12.5, 22.5);
    pencil.closeSubpath();
    p.setPen(pen(Ink, 1));
    p.setBrush(Orange);
    p.drawPath(pencil);
}

void drawInsertImage(QPainter& p)
{
    box(p, QRectF(2.5, 4.5, 19, 15), LightBlue);
    QPainterPath hills;
    hills.moveTo(3, 19);
    hills.lineTo(9, 11);
    hills.lineTo(13, 16);
    hills.lineTo(16, 13);
    hills.lineTo(21, 19);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawPath(hills);
    p.setBrush(Yellow);
    p.drawEllipse(QPointF(17, 8.5), 2, 2);
}

void drawInsertIcon(QPainter& p)
{
    box(p, QRectF(3.5, 3.5, 17, 17), Paper, Grid);
    QPainterPath star;
    // Ten vertices alternate between radius 7.5 and radius 3.2, 36° apart. The first one, at angle
    // −π/2, is the top point at (12, 5), because 12.5 − 7.5 = 5.
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? 7.5 : 3.2;
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const QPointF at(12 + radius * std::cos(angle), 12.5 + radius * std::sin(angle));
        if (k == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(pen(Ink, 1));
    p.setBrush(Yellow);
    p.drawPath(star);
}

void drawCaptureColour(QPainter& p)
{
    // A dropper from the top right down to a drop of colour.
    p.setPen(pen(Ink, 1));
    p.setBrush(Ink);
    // The dark bulb of the dropper, drawn before the tube so that the tube overlaps it.
    p.drawEllipse(QPointF(18, 6), 3.5, 3.5);
    QPainterPath tube;
    tube.moveTo(15, 7);
    tube.lineTo(17, 9);
    tube.lineTo(7, 19);
    tube.lineTo(5, 19);
    tube.lineTo(5, 17);
    tube.closeSubpath();
    p.setBrush(LightBlue);
    p.drawPath(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QPointF(4.5, 21), 2, 2);
}

void drawFavouriteColours(QPainter& p)
{
    // k % 2 chooses the column and k / 2 chooses the row, so k = 3 (blue) sits at (12.5, 12.5).
    const QColor colours[4] = {Red, Yellow, Green, Blue};
    for (int k = 0; k < 4; ++k)
        box(p, QRectF(3.5 + 9 * (k % 2), 3.5 + 9 * (k / 2), 8, 8), colours[k]);
}

void drawNew(QPainter& p)
{
    page(p);
    p.setPen(pen(Green, 2.4));
    p.drawLine(QPointF(12, 11), QPointF(12, 19));
    p.drawLine(QPointF(8, 15), QPointF(16, 15));
}

void drawOpen(QPainter& p)
{
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(9.5, 5.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(20.5, 7.5);
    back.lineTo(20.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.setPen(pen(FolderEdge));
    p.setBrush(Folder.darker(115));
    // The back panel is drawn a shade darker than the front so the two panels stay apart where
    // they overlap.
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(6, 11.5);
    front.lineTo(23, 11.5);
    front.lineTo(20.5, 19.5);
    front.closeSubpath();
    p.setBrush(Folder);
    p.drawPath(front);
}

void drawSave(QPainter& p)
{
    QPainterPath disk;
    disk.moveTo(3.5, 3.5);
    disk.lineTo(17.5, 3.5);
    disk.lineTo(20.5, 6.5);
    disk.lineTo(20.5, 20.5);
    disk.lineTo(3.5, 20.5);
    disk.closeSubpath();
    p.setPen(pen(Ink));
    p.setBrush(Blue);
    p.drawPath(disk);
    // The two white rectangles, one at the top and one at the bottom, are painted over the blue
    // body.
    box(p, QRectF(7.5, 3.5, 9, 6), Paper);
    box(p, QRectF(6.5, 13.5, 11, 7), Paper);
}

void drawMakeBox(QPainter& p)
{
    // Six 5-unit cells in 3 columns and 2 rows, with a wider blue frame drawn around all of them
    // afterwards.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            box(p, QRectF(3.5 + 6 * i, 6.5 + 6 * j, 5, 5), Paper, Grid);
    p.setPen(pen(Blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 5, 20, 14));
}

void drawConnectBoxes(QPainter& p)
{
    // The connectors are drawn before the boxes, so the boxes cover the ends of the lines.
    p.setPen(pen(Ink, 1.6));
    p.drawLine(QPointF(12, 9), QPointF(12, 13));
    p.drawLine(QPointF(6, 13), QPointF(18, 13));
    p.drawLine(QPointF(6, 13), QPointF(6, 16));
    p.drawLine(QPointF(18, 13), QPointF(18, 16));
    box(p, QRectF(7.5, 2.5, 9, 6.5), LightBlue);
    box(p, QRectF(2.5, 16, 7, 5.5), LightBlue);
    box(p, QRectF(14.5, 16, 7, 5.5), LightBlue);
}

void drawImportChart(QPainter& p)
{
    // Four grey lines on the left, a green arrow pointing right, and two small boxes on the right
    // joined by a vertical line.
    p.setPen(pen(Grid, 1.6));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(2.5, 5.5 + 4 * k), QPointF(8.5, 5.5 + 4 * k));
    p.setPen(pen(Green, 2));
    p.drawLine(QPointF(10, 12), QPointF(14, 12));
    p.drawLine(QPointF(12.5, 10), QPointF(14.5, 12));
    p.drawLine(QPointF(12.5, 14), QPointF(14.5, 12));
    p.setPen(pen(Ink, 1));
    p.drawLine(QPointF(19.5, 8), QPointF(19.5, 16));
    box(p, QRectF(17, 4, 5, 4), LightBlue);
    box(p, QRectF(17, 16, 5, 4), LightBlue);
}

void drawExport(QPainter& p)
{
    box(p, QRectF(2.5, 6.5, 14, 14), LightBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    QPainterPath hill;
    hill.moveTo(3, 20);
    hill.lineTo(8, 13);
    hill.lineTo(12, 17);
    hill.lineTo(16, 20);
    hill.closeSubpath();
    p.drawPath(hill);
    // A red arrow running out of the picture's top right corner, drawn over the framed landscape.
    p.setPen(pen(Red, 2.2));
    p.drawLine(QPointF(12, 12), QPointF(21, 3));
    p.drawLine(QPointF(15.5, 3), QPointF(21, 3));
    p.drawLine(QPointF(21, 3), QPointF(21, 8.5));
}

// These literal ids must stay the same as those in the tool bar's tables. Undo and Redo share
// turnArrow through two lambdas, and any other id gives an empty function, which toolBarIcon
// checks for.
Drawing drawingFor(int id)
{
    switch (id) {
    case 1008:
        return drawCellSelector;
    case 1009:
        return drawEditText;
    case 1022:
        return drawInsertImage;
    case 1112:
        return drawInsertIcon;
    case 1015:
        return drawCaptureColour;
    case 1016:
        return drawFavouriteColours;
    case 3302:
        return drawNew;
    case 1007:
        return drawOpen;
    case SaveItem:
        return drawSave;
    case 1051:
        return [](QPainter& p) { turnArrow(p, false); };
    case RedoItem:
        return [](QPainter& p) { turnArrow(p, true); };
    case 3314:
        return drawMakeBox;
    case 3315:
        return drawConnectBoxes;
    case ImportChartItem:
        return drawImportChart;
    case 1023:
        return drawExport;
    default:
        return {};
    }
}

// The pixmap is filled with transparent first because its initial contents are undefined. The
// scale size / 24 makes 48 pixels give a factor of 2.0, so the unit coordinate 12 lands on pixel
// 24.
QPixmap painted(const Drawing& drawing, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    drawing(p);
    return picture;
}

} // namespace

QIcon toolBarIcon(int commandId)
{
    const Drawing drawing = drawingFor(commandId);
    QIcon icon;
    if (!drawing)
        return icon;
    // Two pixmaps in one icon let Qt choose the closer size for the screen's pixel density.
    for (const int size : {24, 48})
        icon.addPixmap(painted(drawing, size));
    return icon;
}
