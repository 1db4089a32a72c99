/*
 * Builds and refreshes the main window's tool bar and status bar. Retranslation refreshes the tool
 * bar and the zoom box texts, then does the same refresh as after a command.
 */
#include "app/window_bars.h"

#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/tool_bar.h"
#include "ui/canvas_widget.h"

#include "i18n/zoom_texts.h"

#include <QComboBox>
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
        // The global cursor position is mapped to canvas coordinates, then to view coordinates,
        // before the cell under it is looked up.
        const QPoint at = w.canvas->toView(w.canvas->mapFromGlobal(QCursor::pos()));
        showCellUnderPointer(w, at.x(), at.y());
    }
}

void retranslateWindowBars(MainWindow& w)
{
    refreshToolBar(w);
    if (w.zoomBox) {
        w.zoomBox->setAccessibleName(QString::fromStdString(zoomText(ZoomText::ZoomBox)));
        w.zoomBox->setToolTip(w.zoomBox->accessibleName());
    }
    refreshWindowBars(w);
}
