#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

class MainWindow;

// The client area: the canvas with its two rulers, the ruler button and the scroll bars,
// laid out again whenever the window changes size. At the start size (1155 x 990) every
// control has the place it always had; the scroll bars take the margins right of and below
// the canvas.
class CanvasArea : public QWidget {
  public:
    explicit CanvasArea(QWidget* parent) : QWidget(parent) {}
    QSize sizeHint() const override;
    std::function<void()> onResize;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

constexpr int StartClientWidth = 1155;
constexpr int StartClientHeight = 990;

// The client size the window starts with: the start size where the screen's available
// area has room for it with the window's bars and frame (extra), else the largest that fits.
QSize startClientSize(const QSize& available, const QSize& extra);
// Gives the window that start size on its screen.
void giveStartSize(MainWindow& window);

// Builds the scroll bars and the zoom box and lays the client area out.
void buildCanvasArea(MainWindow& window);
// Places the controls for the client area's size and the zoom, and sets the scroll bars.
void layoutCanvasArea(MainWindow& window);
// How far down the view may scroll at the zoom and canvas height: as far as always, or
// further where the page's bottom would not otherwise come into sight.
int scrollBound(const MainWindow& window);
// The page rows the canvas shows at the zoom.
int visibleViewHeight(const MainWindow& window);
// Scrolls across to that many widget pixels from the page's left edge, held to the range.
void scrollAcrossTo(MainWindow& window, int x);
// The vertical scroll bar after the view offset changed.
void followViewOffset(MainWindow& window);
// The rulers as the view shows the page: zoomed, scrolled across, at the screen's pixel
// ratio. At 100% on a ratio-1 screen without a scroll across they stay as drawn.
void showRulersAtZoom(MainWindow& window);
