/*
 * Lays out the client area (rulers, ruler button, canvas and scroll bars) for the window size and
 * the zoom, and keeps the scroll bars, the canvas view and the ruler pixmaps in step.
 * buildCanvasArea creates the bars and the zoom box, wires their signals and makes the first
 * layout. layoutCanvasArea runs again on every resize: it places the controls, sets the ranges and
 * then redraws the rulers. Vertical scrolling goes through the view offset in the editor state,
 * stored as the negated bar value, while horizontal scrolling is a pixel shift handed to the
 * canvas. Signal blockers stop range and value updates made here from re-entering the bars'
 * handlers.
 */
#include "app/canvas_area.h"

#include "app/canvas_zoom.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/type_in_place.h"
#include "app/view_scroll.h"
#include "i18n/zoom_texts.h"
#include "render/page_frame.h"
#include "render/ruler.h"
#include "render/table_view.h"
#include "ui/canvas_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// Thickness of each ruler in logical pixels; the rulers start at 1, so they end where the canvas
// begins at 22.
constexpr int RulerDepth = 21;
// The canvas's place: right of the vertical ruler, under the horizontal one.
constexpr int CanvasLeft = 22;
constexpr int CanvasTop = 22;
// The margins the client area leaves right of and below the canvas; the scroll bars lie in
// them, so the canvas keeps its width and height at the start size.
constexpr int RightMargin = 11;
constexpr int BottomMargin = 32;
// The vertical bar exactly fills the right margin.
constexpr int ScrollBarThickness = RightMargin;
// The horizontal ruler reaches one pixel beyond the page.
constexpr int HorizontalRulerLength = CanvasSize + 1;
constexpr QColor RulerBackground(238, 233, 233);

// The percentage as a factor, for example 150 becomes 1.5.
double zoomOf(const MainWindow& w)
{
    return w.zoomPercent / 100.0;
}

// Rounded up so a partial pixel still counts: a page of 1001 units at 50% takes 501 pixels, not
// 500.
int pageSideOnScreen(const MainWindow& w)
{
    return static_cast<int>(std::ceil(CanvasSize * zoomOf(w)));
}

QColor qtColour(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A strip of the given logical size at the canvas's pixel ratio, holding the ruler drawn
// along a zoomed page, moved by `shift` along the strip.
QPixmap rulerStrip(MainWindow& w, RulerOrientation orientation, QSize size, int shiftDevice,
                   QColor beyond, QColor underRuler, int rulerLength)
{
    const double ratio = w.canvas->devicePixelRatioF();
    const bool horizontal = orientation == RulerOrientation::Horizontal;
    const int width = horizontal ? rulerLength : RulerDepth;
    const int height = horizontal ? RulerDepth : rulerLength;
    Raster ruler = createScaledRaster(width, height, ratio);
    clearToPaper(ruler, *w.state.grid);
    drawRuler(ruler, w.state.settings.rulerKind, orientation, *w.state.grid, zoomOf(w));
    QImage image = deviceImage(ruler, ratio, width, height);
    image.setDevicePixelRatio(ratio);

    // The device size is rounded and kept at least 1 so that a ruler widget of zero size still
    // gets a valid pixmap.
    QPixmap strip(QSize(std::max(1, static_cast<int>(std::lround(size.width() * ratio))),
                        std::max(1, static_cast<int>(std::lround(size.height() * ratio)))));
    strip.setDevicePixelRatio(ratio);
    strip.fill(beyond);
    QPainter painter(&strip);
    // The shift arrives in device pixels, but the painter works in logical ones once the pixel
    // ratio is set: -30 at ratio 1.5 is -20.
    const double shift = shiftDevice / ratio;
    // The horizontal page area moves with the scroll; the vertical one stays put while only the
    // image moves inside it. The clip keeps the ruler from painting past the page onto the beyond
    // colour.
    const QRectF pageArea = horizontal ? QRectF(shift, 0, rulerLength, RulerDepth)
                                       : QRectF(0, 0, RulerDepth, pageSideOnScreen(w));
    painter.fillRect(pageArea, underRuler);
    painter.setClipRect(pageArea);
    painter.drawImage(horizontal ? QPointF(shift, 0) : QPointF(0, shift), image);
    return strip;
}

} // namespace

// The start size, so that adjustSize in giveStartSize can measure the bars around a client of that
// size.
QSize CanvasArea::sizeHint() const
{
    return {StartClientWidth, StartClientHeight};
}

void CanvasArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

// Each side is capped at the start size and kept at least 1. Available 1200 x 900 with extra 20 x
// 80 gives min(1180, 1155) = 1155 by 820.
QSize startClientSize(const QSize& available, const QSize& extra)
{
    return {std::clamp(available.width() - extra.width(), 1, StartClientWidth),
            std::clamp(available.height() - extra.height(), 1, StartClientHeight)};
}

void giveStartSize(MainWindow& w)
{
    QWidget* client = w.centralWidget();
    w.adjustSize();
    // After adjustSize the difference between the window's hint and the client's hint is what the
    // menu, tool and status bars take.
    const QSize bars = w.sizeHint() - client->sizeHint();
    QSize client_size(StartClientWidth, StartClientHeight);
    if (const QScreen* screen = w.screen()) {
        // The frame is not known before the window is mapped; the title bar and borders of
        // common window managers add about this much.
        const QSize frame(2, 32);
        client_size = startClientSize(screen->availableGeometry().size(), bars + frame);
    }
    w.resize(client_size + bars);
}

int visibleViewHeight(const MainWindow& w)
{
    // Canvas pixels turned into page units, rounded up: 600 pixels at 150% show 400 rows.
    return static_cast<int>(std::ceil(w.canvas->height() / zoomOf(w)));
}

int scrollBound(const MainWindow& w)
{
    // Never less than the usual bound; it grows only when zoomed out far enough that CanvasSize
    // minus the visible rows exceeds it.
    return std::max(ScrollBound, CanvasSize - visibleViewHeight(w));
}

void followViewOffset(MainWindow& w)
{
    if (!w.verticalScroll)
        return;
    const QSignalBlocker quiet(w.verticalScroll);
    // The blocker stops valueChanged from writing the offset back and repainting. The offset grows
    // negative as the view scrolls down, hence the negation.
    w.verticalScroll->setValue(std::clamp(-w.state.view.viewOffsetY, 0, scrollBound(w)));
}

void scrollAcrossTo(MainWindow& w, int x)
{
    if (!w.horizontalScroll)
        return;
    w.horizontalScroll->setValue(std::clamp(x, 0, w.horizontalScroll->maximum()));
    // A hidden bar means the whole page fits, so the canvas gets no shift even if the bar kept an
    // old value.
    w.canvas->setView(zoomOf(w), w.horizontalScroll->isVisible() ? w.horizontalScroll->value() : 0);
}

void layoutCanvasArea(MainWindow& w)
{
    QWidget* client = w.centralWidget();
    // The client size less the rulers and margins, held at least 1 so that a tiny window still
    // gives valid geometry.
    const int width = std::max(1, client->width() - CanvasLeft - RightMargin);
    const int height = std::max(1, client->height() - CanvasTop - BottomMargin);
    w.rulerButton->setGeometry(0, 0, 22, 22);
    w.canvas->setGeometry(CanvasLeft, CanvasTop, width, height);
    w.horizontalRuler->setGeometry(CanvasLeft, 1, width + 1, RulerDepth);
    w.verticalRuler->setGeometry(1, CanvasTop, RulerDepth, height + 1);
    if (!w.verticalScroll)
        return;

    const int page = pageSideOnScreen(w);
    w.verticalScroll->setGeometry(CanvasLeft + width, CanvasTop, ScrollBarThickness, height);
    w.horizontalScroll->setGeometry(CanvasLeft, CanvasTop + height, width, ScrollBarThickness);
    {
        const QSignalBlocker quiet(w.verticalScroll);
        w.verticalScroll->setRange(0, scrollBound(w));
        w.verticalScroll->setPageStep(std::max(1, visibleViewHeight(w)));
        w.verticalScroll->setSingleStep(WheelStep);
        // The range is set even while the bar is hidden, because the keys and the wheel scroll
        // against the same bound.
        w.verticalScroll->setVisible(page > height);
    }
    followViewOffset(w);
    {
        const QSignalBlocker quiet(w.horizontalScroll);
        // For example a page of 1500 pixels in a canvas 1000 wide scrolls from 0 to 500, a page
        // step at a time.
        w.horizontalScroll->setRange(0, std::max(0, page - width));
        w.horizontalScroll->setPageStep(width);
        // The wheel step is in page units, so it is scaled to pixels and kept at least 1 at small
        // zooms.
        w.horizontalScroll->setSingleStep(std::max(1, static_cast<int>(WheelStep * zoomOf(w))));
        w.horizontalScroll->setVisible(page > width);
    }
    // Read after setRange, which may have clamped the value to the new range.
    w.canvas->setView(zoomOf(w), w.horizontalScroll->isVisible() ? w.horizontalScroll->value() : 0);
    showRulersAtZoom(w);
}

void showRulersAtZoom(MainWindow& w)
{
    EditorState& s = w.state;
    // Only at 100%, ratio 1 and no horizontal scroll do the buffers drawn by the editor match the
    // screen pixel for pixel.
    if (w.zoomPercent == 100 && w.canvas->devicePixelRatioF() == 1.0 && w.canvas->scrollX() == 0) {
        // As drawn; only a strip that was replaced by a zoomed one is given back.
        if (w.rulersZoomed) {
            w.horizontalRuler->setPixmap(QPixmap::fromImage(rasterImage(s.horizontalRuler)));
            w.verticalRuler->setPixmap(QPixmap::fromImage(rasterImage(s.verticalRulerBuffer)));
            w.rulersZoomed = false;
        }
        return;
    }
    w.rulersZoomed = true;
    const double zoom = zoomOf(w);
    const double ratio = w.canvas->devicePixelRatioF();
    const QColor background = w.horizontalRuler->palette().color(QPalette::Window);
    // The horizontal ruler's zoomed length, one unit past the page.
    const int across = static_cast<int>(std::ceil(HorizontalRulerLength * zoom));
    w.horizontalRuler->setPixmap(
        rulerStrip(w, RulerOrientation::Horizontal, w.horizontalRuler->size(),
                   -static_cast<int>(std::lround(w.canvas->scrollX() * ratio)), background,
                   RulerBackground, across));
    // The vertical strip moves with the view offset over the paper, as the table does.
    const int shift = static_cast<int>(std::lround(s.view.viewOffsetY * zoom * ratio));
    w.verticalRuler->setPixmap(rulerStrip(w, RulerOrientation::Vertical, w.verticalRuler->size(),
                                          shift, background, qtColour(s.grid->paperColour),
                                          pageSideOnScreen(w)));
}

void buildCanvasArea(MainWindow& w)
{
    // The central widget must be a CanvasArea for onResize to be set below.
    auto* client = static_cast<CanvasArea*>(w.centralWidget());
    w.verticalScroll = new QScrollBar(Qt::Vertical, client);
    w.verticalScroll->setObjectName("verticalScroll");
    w.horizontalScroll = new QScrollBar(Qt::Horizontal, client);
    w.horizontalScroll->setObjectName("horizontalScroll");
    for (QScrollBar* bar : {w.verticalScroll, w.horizontalScroll})
        bar->setFocusPolicy(Qt::NoFocus);
    MainWindow* window = &w;
    // Dragging the bar is a scroll step like the keys': the picture painted last, moved.
    QObject::connect(w.verticalScroll, &QScrollBar::valueChanged, &w, [window](int value) {
        window->state.view.viewOffsetY = -value;
        showTableAtViewOffset(*window);
        repaintRuler(*window);
    });
    QObject::connect(w.horizontalScroll, &QScrollBar::valueChanged, &w, [window](int value) {
        // Only the canvas shift changes, so the rulers follow and any in-place editor is moved to
        // its cell's new place.
        window->canvas->setView(zoomOf(*window), value);
        showRulersAtZoom(*window);
        refitTypingInPlace(*window);
    });

    w.zoomBox = new QComboBox(w.statusBar());
    w.zoomBox->setObjectName("zoomBox");
    w.zoomBox->setFocusPolicy(Qt::ClickFocus);
    for (const int step : ZoomSteps)
        w.zoomBox->addItem(QString("%1%").arg(step), step);
    w.zoomBox->setCurrentIndex(w.zoomBox->findData(100));
    w.zoomBox->setAccessibleName(QString::fromStdString(zoomText(ZoomText::ZoomBox)));
    w.zoomBox->setToolTip(w.zoomBox->accessibleName());
    // activated fires only for the user's choice, not for changes made in code; the focus then
    // returns to the canvas for its keys.
    QObject::connect(w.zoomBox, &QComboBox::activated, &w, [window](int index) {
        setZoom(*window, window->zoomBox->itemData(index).toInt());
        window->canvas->setFocus();
    });
    w.statusBar()->addPermanentWidget(w.zoomBox);
    w.canvas->onZoomWheel = [window](int steps) {
        // One zoom step per wheel notch; the sign of steps picks the direction.
        for (int i = 0; i < std::abs(steps); ++i)
            setZoom(*window, nextZoomStep(window->zoomPercent, steps > 0));
    };
    client->onResize = [window] {
        // Layout first, because showing the table at the zoom depends on the new canvas size.
        layoutCanvasArea(*window);
        showTableAtZoom(*window, false);
        refitTypingInPlace(*window);
    };
    layoutCanvasArea(w);
}
