/*
 * Draws six national flags as 18 x 12 pixel pictures, one function each, painting rectangles
 * through box, whose corners are inclusive pixel coordinates. drawFlag picks a drawing from a
 * table by index and lays a translucent outline over the result.
 */
#include "resources/tools/picture_drawing.h"

#include <QPainterPath>

namespace {

constexpr int Width = 18;
constexpr int Height = 12;

// Columns 0-5, 6-11 and 12-17: three 6-pixel bands across the 18-pixel width.
void verticalThirds(QPainter& p, QColor left, QColor middle, QColor right)
{
    box(p, 0, 0, 5, Height - 1, left);
    box(p, 6, 0, 11, Height - 1, middle);
    box(p, 12, 0, 17, Height - 1, right);
}

void spain(QPainter& p)
{
    const QColor red(198, 11, 30);
    box(p, 0, 0, Width - 1, Height - 1, QColor(255, 196, 0));
    // Red rows 0-2 and 9-11 leave yellow on rows 3-8, twice the height of each red band.
    box(p, 0, 0, Width - 1, 2, red);
    box(p, 0, 9, Width - 1, 11, red);
    // The coat of arms, reduced to a shield towards the hoist.
    box(p, 4, 4, 6, 7, QColor(173, 21, 25));
    box(p, 5, 5, 5, 6, QColor(240, 170, 0));
}

void portugal(QPainter& p)
{
    box(p, 0, 0, 6, Height - 1, QColor(0, 102, 0));
    box(p, 7, 0, Width - 1, Height - 1, QColor(255, 0, 0));
    disc(p, {7.2, 6}, 2.9, QColor(255, 220, 0), QColor(150, 110, 0), 0.5);
    box(p, 6, 5, 7, 6, QColor(255, 255, 255));
    box(p, 6, 5, 7, 6, QColor(), QColor(200, 0, 0));
}

void france(QPainter& p)
{
    verticalThirds(p, QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57));
}

void germany(QPainter& p)
{
    // Three bands of four rows each.
    box(p, 0, 0, Width - 1, 3, QColor(0, 0, 0));
    box(p, 0, 4, Width - 1, 7, QColor(221, 0, 0));
    box(p, 0, 8, Width - 1, 11, QColor(255, 206, 0));
}

void unitedKingdom(QPainter& p)
{
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    box(p, 0, 0, Width - 1, Height - 1, blue);
    p.save();
    // The clip stops the 3-pixel diagonals from spilling past the flag's corners.
    p.setClipRect(QRectF(0, 0, Width, Height));
    stroke(p, {0, 0}, {Width, Height}, Qt::white, 3.0);
    stroke(p, {Width, 0}, {0, Height}, Qt::white, 3.0);
    // The red diagonals are narrower and drawn over the white ones; the straight cross drawn next
    // covers their middle.
    stroke(p, {0, 0}, {Width, Height}, red, 1.1);
    stroke(p, {Width, 0}, {0, Height}, red, 1.1);
    p.restore();
    // The white cross is 4 pixels wide (columns 7-10, rows 4-7), with the 2-pixel red cross (8-9,
    // 5-6) centred inside it.
    box(p, 7, 0, 10, Height - 1, Qt::white);
    box(p, 0, 4, Width - 1, 7, Qt::white);
    box(p, 8, 0, 9, Height - 1, red);
    box(p, 0, 5, Width - 1, 6, red);
}

void italy(QPainter& p)
{
    verticalThirds(p, QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55));
}

} // namespace

QImage drawFlag(int index)
{
    // The index follows table order: 0 Spain, 1 Portugal, 2 France, 3 Germany, 4 United Kingdom, 5
    // Italy.
    static void (*const flags[])(QPainter&) = {spain,   portugal,      france,
                                               germany, unitedKingdom, italy};
    // A faint edge keeps white stripes apart from a white menu.
    return renderPicture(Width, Height, [index](QPainter& p) {
        flags[index](p);
        box(p, 0, 0, Width - 1, Height - 1, QColor(), QColor(0, 0, 0, 70));
    });
}
