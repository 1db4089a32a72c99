/*
 * Implements QtMessageService's list choice and printing. chooseItem shows a fixed list and maps
 * the chosen label back to its index. printPicture sets up an A4 printer with no margins and opens
 * a print preview; each paint request places the picture with placeOnPage and calls request.draw.
 */
#include "ui/qt_message_service.h"

#include "platform/vector_page.h"

#include <QInputDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

int QtMessageService::chooseItem(const std::string& text, const std::string& caption,
                                 const std::vector<std::string>& items, int initial)
{
    QStringList labels;
    for (const std::string& item : items)
        labels << QString::fromStdString(item);
    // No items gives -1, as a cancel does, and no dialog is shown.
    if (labels.isEmpty())
        return -1;
    bool accepted = false;
    const QString chosen = QInputDialog::getItem(
        owner(), QString::fromStdString(caption), QString::fromStdString(text), labels,
        std::clamp(initial, 0, int(labels.size()) - 1), false, &accepted);
    // Duplicate labels resolve to the first matching index.
    return accepted ? int(labels.indexOf(chosen)) : -1;
}

PrintOutcome QtMessageService::printPicture(const PrintRequest& request)
{
    if (request.picture.isEmpty() || !request.draw)
        return PrintOutcome::Failed;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(request.title));
    // Landscape only when strictly wider than tall; a square picture prints portrait.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      request.picture.width() > request.picture.height()
                                          ? QPageLayout::Landscape
                                          : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    bool drawn = true;
    QPrintPreviewDialog preview(&printer, owner());
    preview.setWindowTitle(QString::fromStdString(request.title));
    // Room to see the page: most of the window the preview opens over (Qt's own size shows
    // an A4 page about a third of its size).
    if (const QWidget* window = owner())
        preview.resize(window->size() * 0.9);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
            const QSize page = target->pageLayout().fullRectPixels(target->resolution()).size();
            const PagePlacement place = placeOnPage(request.picture, page, target->resolution());
            // Paint requests can come more than once; draw runs each time, and one false result
            // keeps drawn false.
            drawn = request.draw(*target, place.scale, place.origin) && drawn;
        });
    // Closing without accepting is Cancelled even if drawing failed.
    if (preview.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return drawn ? PrintOutcome::Printed : PrintOutcome::Failed;
}
