#include "app/window_bars.h"

#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/tool_bar.h"
#include "ui/canvas_widget.h"

#include <QCursor>

void buildWindowBars(MainWindow& w)
{
    buildToolBar(w);
    buildStatusBar(w);
}

void refreshWindowBars(MainWindow& w)
{
    showToolBarStates(w);
    showToolHint(w);
    // The table may have changed under a pointer that did not move.
    if (w.canvas->underMouse()) {
        const QPoint at = w.canvas->mapFromGlobal(QCursor::pos());
        showCellUnderPointer(w, at.x(), at.y());
    }
}

void retranslateWindowBars(MainWindow& w)
{
    refreshToolBar(w);
    refreshWindowBars(w);
}
