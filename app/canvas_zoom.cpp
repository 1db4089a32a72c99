#include "app/canvas_zoom.h"

#include "app/canvas_area.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/type_in_place.h"
#include "platform/raster.h"
#include "render/page_frame.h"
#include "render/table_view.h"
#include "ui/canvas_widget.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a picture of the whole page would take 20 MB and more and too long to make for
// a zoom change (at 4 device pixels a pixel, 80 MB and half a second); the canvas then
// enlarges the picture as it shows it.
constexpr double MaxDeviceScale = 2.0;

bool sameScale(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

QColor qtColour(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

int nextZoomStep(int percent, bool up)
{
    if (up) {
        for (const int step : ZoomSteps)
            if (step > percent)
                return step;
        return MaxZoomPercent;
    }
    int below = MinZoomPercent;
    for (const int step : ZoomSteps)
        if (step < percent)
            below = step;
    return below;
}

double canvasDeviceScale(int zoomPercent, double devicePixelRatio)
{
    const double zoom = std::clamp(zoomPercent, MinZoomPercent, MaxZoomPercent) / 100.0;
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return std::min(zoom * ratio, MaxDeviceScale);
}

QImage deviceImage(Raster& r, double scale, int logicalWidth, int logicalHeight)
{
    const QImage& painted = rasterImage(r);
    if (sameScale(rasterScale(r), scale))
        return painted.copy();
    const int width = static_cast<int>(std::lround(logicalWidth * scale));
    const int height = static_cast<int>(std::lround(logicalHeight * scale));
    return painted.scaled(std::max(1, width), std::max(1, height), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QImage zoomedTablePicture(Raster& tableBitmap, const TableGrid& grid, PainterState& painter,
                          MessageService& messages, int zoomPercent, double devicePixelRatio)
{
    const double scale = canvasDeviceScale(zoomPercent, devicePixelRatio);
    const double zoom = zoomPercent / 100.0;
    QImage picture;
    Raster scaled = createScaledRaster(CanvasSize, CanvasSize, scale);
    if (sameScale(rasterScale(scaled), scale)) {
        paintCanvas(scaled, grid, painter, messages);
        picture = rasterImage(scaled).copy();
    } else {
        // A painter without scales: what it painted at 1x, enlarged.
        picture = deviceImage(tableBitmap, scale, CanvasSize, CanvasSize);
    }
    // The pixel ratio that gives the picture the page's size at the zoom.
    picture.setDevicePixelRatio(picture.width() / (CanvasSize * zoom));
    return picture;
}

void showTableAtZoom(MainWindow& w, bool tableChanged)
{
    CanvasWidget& canvas = *w.canvas;
    const double ratio = canvas.devicePixelRatioF();
    if (w.zoomPercent == 100 && sameScale(ratio, 1.0)) {
        if (!canvas.zoomedPicture().isNull())
            canvas.showZoomedPicture(QImage(), 0, Qt::white);
        return;
    }
    EditorState& s = w.state;
    QImage picture = canvas.zoomedPicture();
    const double wanted = canvasDeviceScale(w.zoomPercent, ratio);
    const bool stale = tableChanged || picture.isNull() ||
                       !sameScale(picture.width() / double(CanvasSize), wanted);
    // Before New or Open the canvas is bare paper at every zoom: painting the empty grid would
    // draw a page frame that 100% does not show.
    if (stale && !s.tableOpen)
        picture = deviceImage(s.view.screenBuffer, wanted, CanvasSize, CanvasSize);
    else if (stale)
        picture = zoomedTablePicture(s.view.tableBitmap, *s.grid, s.painter, w.messages,
                                     w.zoomPercent, ratio);
    // Two zooms can share a device scale where it is held: only the pixel ratio differs.
    const double pictureRatio = picture.width() / (CanvasSize * w.zoomPercent / 100.0);
    if (!sameScale(picture.devicePixelRatio(), pictureRatio))
        picture.setDevicePixelRatio(pictureRatio);
    canvas.showZoomedPicture(picture, s.view.viewOffsetY, qtColour(s.grid->paperColour));
}

void setZoom(MainWindow& w, int percent)
{
    percent = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
    if (w.zoomBox) {
        const QSignalBlocker quiet(w.zoomBox);
        w.zoomBox->setCurrentIndex(w.zoomBox->findData(percent));
        if (w.zoomBox->currentIndex() < 0)
            w.zoomBox->setEditText(QString("%1%").arg(percent));
    }
    if (percent == w.zoomPercent)
        return;
    // The page point at the left edge of the canvas stays there.
    const int leftPoint = w.canvas->toView(QPointF(0, 0)).x();
    w.zoomPercent = percent;
    w.canvas->setView(percent / 100.0, 0);
    layoutCanvasArea(w);
    scrollAcrossTo(w, static_cast<int>(std::lround(leftPoint * percent / 100.0)));
    showTableAtZoom(w, false);
    showRulersAtZoom(w);
    refitTypingInPlace(w);
}

void zoomIn(MainWindow& w)
{
    setZoom(w, nextZoomStep(w.zoomPercent, true));
}

void zoomOut(MainWindow& w)
{
    setZoom(w, nextZoomStep(w.zoomPercent, false));
}

void zoomToActualSize(MainWindow& w)
{
    setZoom(w, 100);
}
