/*
 * Moves the vertical view offset for scroll keys and the wheel, then shows the table and the ruler
 * at that offset. The offset is 0 at the top and goes negative as the view moves down, to -bound.
 * scrollForKey and scrollForWheel only change the number; repaintRuler and showTableAtViewOffset
 * then show the ruler and the table at it.
 */
#include "app/view_scroll.h"

#include "app/canvas_area.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "render/ruler.h"
#include "ui/canvas_widget.h"

#include <QLabel>
#include <QPixmap>

bool scrollForKey(int key, int& viewOffsetY, int bound)
{
    switch (key) {
    case Qt::Key_Down:
        if (viewOffsetY <= -bound)
            return false;
        viewOffsetY -= 1;
        return true;
    case Qt::Key_Up:
        if (viewOffsetY >= 0)
            return false;
        viewOffsetY += 1;
        return true;
    case Qt::Key_PageDown:
        if (viewOffsetY <= -bound)
            return false;
        // Tested before moving: from -550 a page step goes to -650, beyond -561; only End brings
        // it exactly to the bound.
        viewOffsetY -= 100;
        return true;
    case Qt::Key_PageUp:
        if (viewOffsetY >= 0)
            return false;
        viewOffsetY += 100;
        return true;
    case Qt::Key_End:
        viewOffsetY = -bound;
        return true;
    case Qt::Key_Home:
        viewOffsetY = 0;
        return true;
    default:
        return false;
    }
}

void scrollForWheel(int notch, int& viewOffsetY, int bound)
{
    // Also tested before moving: from -550 a notch towards the user reaches -565.
    if (notch < 0 && viewOffsetY > -bound)
        viewOffsetY -= WheelStep;
    else if (notch > 0 && viewOffsetY < 0)
        viewOffsetY += WheelStep;
}

void repaintRuler(MainWindow& w)
{
    EditorState& s = w.state;
    // Both the ruler bitmap and its buffer are cleared so nothing of the previous ruler remains.
    // The ruler is drawn whole, then copied into the buffer shifted by the offset.
    clearToPaper(s.verticalRulerBitmap, *s.grid);
    clearToPaper(s.verticalRulerBuffer, *s.grid);
    drawRuler(s.verticalRulerBitmap, s.settings.rulerKind, RulerOrientation::Vertical, *s.grid);
    copyRaster(s.verticalRulerBitmap, s.verticalRulerBuffer, 0, s.view.viewOffsetY);
    w.verticalRuler->setPixmap(QPixmap::fromImage(rasterImage(s.verticalRulerBuffer)));
    showRulersAtZoom(w);
    followViewOffset(w);
    w.canvas->setFocus();
}

void showTableAtViewOffset(MainWindow& w)
{
    TableView& view = w.state.view;
    clearToPaper(view.screenBuffer, *w.state.grid);
    showTable(view, view.viewOffsetY);
    // The table is as painted last: a zoomed canvas moves its picture rather than painting.
    w.showingScrollStep = true;
    if (view.showOnCanvas)
        view.showOnCanvas(view.screenBuffer);
    w.showingScrollStep = false;
}
