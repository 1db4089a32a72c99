/*
 * Draws the 16 x 16 menu pictures, each one a function painting on pixel coordinates with helpers
 * that share one palette of colour constants. drawMenuPicture maps an id to its drawing and
 * renders it through renderPicture, returning a null image for ids that have no picture. Id 815
 * reuses the merge-across drawing, turned by rotatedQuarterTurn. Polygon corners are set at x +
 * 0.5 so that their edges fall on pixel centres and a one-pixel outline stays sharp.
 */
#include "resources/tools/picture_drawing.h"

#include <QPainterPath>

namespace {

const QColor Ink(52, 52, 60);
const QColor Paper(255, 255, 255);
const QColor PaperShade(222, 226, 232);
const QColor TextLine(120, 140, 170);
const QColor Blue(44, 104, 200);
const QColor DarkBlue(24, 58, 120);
const QColor LightBlue(150, 196, 245);
const QColor Green(40, 160, 60);
const QColor DarkGreen(20, 100, 36);
const QColor Red(214, 40, 40);
const QColor DarkRed(140, 20, 20);
const QColor FolderBack(214, 160, 40);
const QColor FolderFront(250, 208, 90);
const QColor FolderEdge(130, 88, 16);
const QColor Metal(196, 200, 208);
const QColor Skin(244, 196, 140);
const QColor SkinEdge(150, 96, 50);
const QColor Wood(170, 110, 56);
const QColor Orange(244, 140, 36);

// A sheet of paper with its top-right corner folded over.
void page(QPainter& p, int x1, int y1, int x2, int y2, int fold)
{
    // The outline has its top-right corner cut off at fold pixels; page(1, 0, 11, 15, 4) cuts it
    // from (7.5, 0.5) to (11.5, 4.5).
    polygon(p,
            {{x1 + 0.5, y1 + 0.5},
             {x2 - fold + 0.5, y1 + 0.5},
             {x2 + 0.5, y1 + fold + 0.5},
             {x2 + 0.5, y2 + 0.5},
             {x1 + 0.5, y2 + 0.5}},
            Paper, Ink);
    // The triangle filling the cut corner is the folded flap, shaded.
    polygon(p,
            {{x2 - fold + 0.5, y1 + 0.5},
             {x2 - fold + 0.5, y1 + fold + 0.5},
             {x2 + 0.5, y1 + fold + 0.5}},
            PaperShade, Ink);
}

void textLines(QPainter& p, int x1, int x2, int y1, int y2)
{
    // Rows are drawn every other pixel from y1, and a row that lands on y2 stops 2 pixels short,
    // like a paragraph's last line. textLines(3, 10, 6, 8) draws rows 6 and 8, with row 8 ending
    // at 8. When y2 - y1 is odd, no row lands on y2: textLines(7, 12, 8, 13) draws rows 8, 10 and
    // 12 at full length.
    for (int y = y1; y <= y2; y += 2)
        box(p, x1, y, y == y2 ? x2 - 2 : x2, y, TextLine);
}

// A filled arrow along x from x1 (tail) to x2 (tip), centred on the pixel row boundary cy.
void arrowRight(QPainter& p, double x1, double x2, double cy, double shaft, double head,
                QColor fill, QColor edge)
{
    // The head starts head pixels before the tip and spreads head pixels above and below cy.
    // arrowRight(6, 16, 3, 2.4, 3) gives a shaft from 6 to 13 between y 1.8 and 4.2, and a head
    // from 13 to 16 spanning y 0 to 6.
    const double headStart = x2 - head;
    polygon(p,
            {{x1, cy - shaft / 2},
             {headStart, cy - shaft / 2},
             {headStart, cy - head},
             {x2, cy},
             {headStart, cy + head},
             {headStart, cy + shaft / 2},
             {x1, cy + shaft / 2}},
            fill, edge, 0.8);
}

void arrowLeft(QPainter& p, double x1, double x2, double cy, double shaft, double head, QColor fill,
               QColor edge)
{
    // This mirrors arrowRight: x2 is the tip on the left, the head runs from x2 + head to x2, and
    // x1 is the tail on the right.
    const double headStart = x2 + head;
    polygon(p,
            {{x1, cy - shaft / 2},
             {headStart, cy - shaft / 2},
             {headStart, cy - head},
             {x2, cy},
             {headStart, cy + head},
             {headStart, cy + shaft / 2},
             {x1, cy + shaft / 2}},
            fill, edge, 0.8);
}

void drawNew(QPainter& p)
{
    page(p, 1, 0, 11, 15, 4);
    // A sparkle: something freshly made.
    const QPointF c(12.5, 12);
    // The long upright and level strokes are drawn first, with the shorter, thinner diagonals
    // between them.
    stroke(p, c + QPointF(0, -3.5), c + QPointF(0, 3.5), Orange, 1.3);
    stroke(p, c + QPointF(-3.5, 0), c + QPointF(3.5, 0), Orange, 1.3);
    stroke(p, c + QPointF(-2, -2), c + QPointF(2, 2), Orange, 1.0);
    stroke(p, c + QPointF(-2, 2), c + QPointF(2, -2), Orange, 1.0);
}

void drawOpen(QPainter& p)
{
    polygon(p, {{0.5, 2.5}, {5.5, 2.5}, {6.5, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}},
            FolderBack, FolderEdge);
    box(p, 2, 5, 11, 9, Paper);
    textLines(p, 3, 10, 6, 8);
    // The front of the folder is drawn after the paper so that it hides the paper's lower half.
    polygon(p, {{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}, FolderFront, FolderEdge);
}

void drawSave(QPainter& p)
{
    polygon(p, {{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}}, Blue, DarkBlue);
    box(p, 4, 1, 11, 5, Metal, QColor(110, 116, 128));
    box(p, 8, 2, 9, 4, DarkBlue);
    box(p, 3, 8, 12, 15, Paper, QColor(110, 116, 128));
    box(p, 4, 10, 11, 10, TextLine);
    box(p, 4, 12, 11, 12, TextLine);
}

// A picture (sky, sun, hill) with an arrow carrying it out.
void drawExport(QPainter& p)
{
    // The frame is filled first so that the sun and hill can be painted inside it.
    box(p, 0, 4, 11, 15, LightBlue, Ink);
    disc(p, {8.0, 7.5}, 1.6, QColor(255, 210, 40));
    QPainterPath hill;
    hill.moveTo(1, 15);
    hill.lineTo(1, 12);
    hill.quadTo(4, 8, 7, 12);
    hill.quadTo(9, 10.5, 11, 12);
    hill.lineTo(11, 15);
    hill.closeSubpath();
    p.fillPath(hill, Green);
    // The same frame, drawn again with only its edge, restores the outline where the hill covered
    // it.
    box(p, 0, 4, 11, 15, QColor(), Ink);
    // The arrow runs along row 3, above the frame's top at row 4, and its head ends at the right
    // edge.
    arrowRight(p, 6.0, 16.0, 3.0, 2.4, 3.0, Green, DarkGreen);
}

// Head and shoulders holding a pen: the one who wrote the program.
void drawAuthor(QPainter& p)
{
    QPainterPath body;
    body.moveTo(1.5, 15.5);
    body.cubicTo(1.5, 10.5, 4, 9.5, 8, 9.5);
    body.cubicTo(12, 9.5, 14.5, 10.5, 14.5, 15.5);
    body.closeSubpath();
    p.fillPath(body, Blue);
    p.setPen(QPen(DarkBlue, 1));
    p.drawPath(body);
    // This small pale triangle sits at the neck, on top of the body.
    polygon(p, {{6.5, 9.6}, {9.5, 9.6}, {8, 12}}, Paper, QColor());
    disc(p, {8, 5}, 3.6, Skin, SkinEdge);
    QPainterPath hair;
    hair.moveTo(4.4, 4.6);
    hair.cubicTo(4.4, 0.6, 11.6, 0.6, 11.6, 4.6);
    hair.cubicTo(10, 3, 6, 3, 4.4, 4.6);
    p.fillPath(hair, QColor(100, 60, 30));
    // Each eye is a single pixel.
    box(p, 6, 5, 6, 5, Ink);
    box(p, 9, 5, 9, 5, Ink);
}

// A doorway with an arrow leaving through it.
void drawExit(QPainter& p)
{
    box(p, 1, 0, 9, 15, QColor(60, 50, 44), Ink);
    // The wood polygon is hinged on the left edge and narrows from there.
    polygon(p, {{1.5, 0.5}, {5.5, 2.5}, {5.5, 15.5}, {1.5, 14.5}}, Wood, QColor(100, 60, 24));
    box(p, 4, 8, 4, 9, QColor(250, 220, 120));
    arrowRight(p, 6.5, 16.0, 8.0, 3.0, 3.6, Red, DarkRed);
}

void drawCopy(QPainter& p)
{
    page(p, 0, 0, 9, 11, 3);
    textLines(p, 2, 6, 4, 8);
    page(p, 5, 4, 15, 15, 3);
    textLines(p, 7, 12, 8, 13);
}

void drawPaste(QPainter& p)
{
    box(p, 1, 2, 11, 15, Wood, QColor(100, 60, 24));
    box(p, 3, 1, 9, 4, Metal, Ink);
    box(p, 5, 0, 7, 1, Metal, Ink);
    page(p, 6, 6, 15, 15, 3);
    textLines(p, 8, 12, 9, 14);
}

// An eraser rubbing out a line of writing.
void drawClear(QPainter& p)
{
    stroke(p, {1, 14.5}, {15, 14.5}, TextLine, 1);
    polygon(p, {{1, 10}, {7, 4}, {11, 8}, {5, 14}}, QColor(240, 240, 244), Ink);
    polygon(p, {{7, 4}, {10, 1}, {14, 5}, {11, 8}}, QColor(236, 100, 130), Ink);
}

// Every cell of a table inside a dashed selection frame.
void drawSelectAll(QPainter& p)
{
    box(p, 2, 2, 14, 14, LightBlue);
    // Lines at 2, 6, 10 and 14 divide the filled area into three cells each way.
    for (const int i : {2, 6, 10, 14}) {
        box(p, i, 2, i, 14, Blue);
        box(p, 2, i, 14, i, Blue);
    }
    for (int i = 0; i < 16; ++i) {
        // (i / 2) % 2 changes the colour every two pixels: pixels 0-1 are ink, 2-3 paper, and so
        // on. The corners share the same i in both loops, so they get the same colour.
        const QColor c = (i / 2) % 2 == 0 ? Ink : Paper;
        box(p, i, 0, i, 0, c);
        box(p, i, 15, i, 15, c);
        box(p, 0, i, 0, i, c);
        box(p, 15, i, 15, i, c);
    }
}

// An arrow that turns back on itself.
void drawUndo(QPainter& p)
{
    QPainterPath arc;
    arc.moveTo(6, 5.5);
    arc.lineTo(9, 5.5);
    arc.cubicTo(16, 5.5, 16, 14.5, 9, 14.5);
    arc.lineTo(5, 14.5);
    // The path is drawn twice, wide and dark, then narrower and blue, to give an outlined band;
    // flat caps keep the ends square.
    p.setPen(QPen(DarkBlue, 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.setPen(QPen(Blue, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(arc);
    // The head's right side at x 6.5 covers the start of the band at x 6.
    polygon(p, {{0.5, 5.5}, {6.5, 0.5}, {6.5, 10.5}}, Blue, DarkBlue, 0.8);
}

// Two cells side by side whose shared edge goes away, arrows pushing them together.
void drawMergeAcross(QPainter& p)
{
    box(p, 0, 3, 15, 12, Paper, Ink);
    // The shared edge is drawn as dashes, on rows 4, 6, 8 and 10 of columns 7-8.
    for (int y = 4; y <= 11; y += 2)
        box(p, 7, y, 8, y, TextLine);
    // The two arrows meet the dashed edge from either side, their tips at 7 and 9 on row 8.
    arrowRight(p, 1.0, 7.0, 8.0, 2.0, 2.6, Blue, DarkBlue);
    arrowLeft(p, 15.0, 9.0, 8.0, 2.0, 2.6, Blue, DarkBlue);
}

// A cell struck out.
void drawCancelCell(QPainter& p)
{
    box(p, 0, 3, 15, 12, Paper, Ink);
    textLines(p, 3, 12, 6, 9);
    // Both dark strokes go down before the red ones, so the red cross lies unbroken on top of the
    // dark outline.
    stroke(p, {2.5, 1.5}, {13.5, 14.5}, DarkRed, 3.2);
    stroke(p, {13.5, 1.5}, {2.5, 14.5}, DarkRed, 3.2);
    stroke(p, {2.5, 1.5}, {13.5, 14.5}, Red, 1.8);
    stroke(p, {13.5, 1.5}, {2.5, 14.5}, Red, 1.8);
}

void drawMouse(QPainter& p)
{
    QPainterPath cable;
    // The cable is drawn first so that the body covers its end at (8, 4).
    cable.moveTo(8, 4);
    cable.cubicTo(8, 1, 12, 2, 12, 0);
    p.setPen(QPen(Ink, 1));
    p.drawPath(cable);
    const QRectF body(3.5, 3.5, 9, 12);
    QPainterPath shape;
    shape.addRoundedRect(body, 4.5, 4.5);
    p.fillPath(shape, QColor(236, 238, 242));
    QPainterPath leftButton;
    leftButton.moveTo(8, 3.5);
    leftButton.lineTo(8, 8.5);
    leftButton.lineTo(3.5, 8.5);
    leftButton.lineTo(3.5, 8);
    leftButton.cubicTo(3.5, 5, 5.5, 3.5, 8, 3.5);
    p.fillPath(leftButton, Blue);
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(8, 3.5), QPointF(8, 8.5));
    p.drawLine(QPointF(3.5, 8.5), QPointF(12.5, 8.5));
    // With no brush, the last drawPath only outlines the body, leaving the button fill and
    // dividing lines in place.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// Two boxes of a chart joined by a connector line.
void drawLine(QPainter& p)
{
    box(p, 0, 5, 4, 10, Orange, Ink);
    box(p, 11, 5, 15, 10, Orange, Ink);
    // The connector fills the gap between the boxes, columns 5-10, on rows 7-8.
    box(p, 5, 7, 10, 8, Ink);
}

// A small table with its heading row.
void drawTable(QPainter& p)
{
    box(p, 0, 1, 15, 14, Paper);
    // The heading row fills rows 1-5; the outline drawn last lies over the ends of the grid lines.
    box(p, 0, 1, 15, 5, Blue);
    for (const int x : {5, 10})
        box(p, x, 1, x, 14, DarkBlue);
    for (const int y : {5, 10})
        box(p, 0, y, 15, y, DarkBlue);
    box(p, 0, 1, 15, 14, QColor(), DarkBlue);
}

} // namespace

QImage drawMenuPicture(int id)
{
    // Ids run from 800 to 823; the seven ids without a case (803, 807, 808, 811 and 817-819) give
    // a null image.
    switch (id) {
    case 800:
        return renderPicture(16, 16, drawNew);
    case 801:
        return renderPicture(16, 16, drawOpen);
    case 802:
        return renderPicture(16, 16, drawSave);
    case 804:
        return renderPicture(16, 16, drawAuthor);
    case 805:
        return renderPicture(16, 16, drawMergeAcross);
    case 806:
        return renderPicture(16, 16, drawCancelCell);
    case 809:
        return renderPicture(16, 16, drawMouse);
    case 810:
        return renderPicture(16, 16, drawExit);
    case 812:
        return renderPicture(16, 16, drawCopy);
    case 813:
        return renderPicture(16, 16, drawPaste);
    case 814:
        return renderPicture(16, 16, drawClear);
    case 815:
        return rotatedQuarterTurn(renderPicture(16, 16, drawMergeAcross));
    case 816:
        return renderPicture(16, 16, drawExport);
    case 820:
        return renderPicture(16, 16, drawSelectAll);
    case 821:
        return renderPicture(16, 16, drawUndo);
    case 822:
        return renderPicture(16, 16, drawLine);
    case 823:
        return renderPicture(16, 16, drawTable);
    default:
        return QImage();
    }
}
