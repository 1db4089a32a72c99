#pragma once

#include <QImage>

class MainWindow;
class MessageService;
struct PainterState;
struct Raster;
struct TableGrid;

// The zoom of the canvas in percent, 25 to 400; 100 shows a page pixel as a screen pixel.
constexpr int MinZoomPercent = 25;
constexpr int MaxZoomPercent = 400;
// The steps of Zoom in, Zoom out, the Ctrl+wheel and the zoom box.
constexpr int ZoomSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};

// The next step above (up) or below the given zoom, held to 25..400.
int nextZoomStep(int percent, bool up);

// How many device pixels the canvas picture gives one page pixel: the zoom times the
// screen's pixel ratio, held at 2 where a picture of the whole page stays within reason (20
// MB). Everything that sizes the canvas picture asks here.
double canvasDeviceScale(int zoomPercent, double devicePixelRatio);

// The picture of the whole table at that many device pixels a page pixel, with the pixel
// ratio that gives it the page's size at the zoom. Painted at that scale where the painter
// can; otherwise the table bitmap, as painted last at 1x, enlarged smoothly.
QImage zoomedTablePicture(Raster& tableBitmap, const TableGrid& grid, PainterState& painter,
                          MessageService& messages, int zoomPercent, double devicePixelRatio);
// A raster's picture at the given scale: as painted when it was painted at that scale,
// otherwise enlarged smoothly to logicalWidth x logicalHeight at the scale.
QImage deviceImage(Raster& r, double scale, int logicalWidth, int logicalHeight);

// Shows the table on the canvas at the window's zoom. After a scroll step (tableChanged
// false) the picture painted last is shown at the new offset; otherwise it is painted anew.
void showTableAtZoom(MainWindow& window, bool tableChanged);
// Changes the zoom: the canvas, its scroll bars, the rulers, the zoom box and a text being
// typed in place follow.
void setZoom(MainWindow& window, int percent);
void zoomIn(MainWindow& window);
void zoomOut(MainWindow& window);
void zoomToActualSize(MainWindow& window);
