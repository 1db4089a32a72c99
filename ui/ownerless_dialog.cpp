/*
 * Sets up dialogs that have a title bar without a close button and are non-modal, and runs one in
 * a local event loop. The loop ends on the dialog's finished signal or when the application quits;
 * in the second case the result stays Rejected.
 */
#include "ui/ownerless_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>

void makeOwnerlessDialog(QDialog& dialog, bool stayOnTop)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    dialog.setWindowFlags(flags);
    // QDialog::exec() would make the dialog application-modal and freeze the main window.
    dialog.setWindowModality(Qt::NonModal);
}

int runOwnerlessDialog(QDialog& dialog)
{
    QEventLoop loop;
    int result = QDialog::Rejected;
    QObject::connect(&dialog, &QDialog::finished, &loop, [&](int code) {
        result = code;
        loop.quit();
    });
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // If the dialog is not visible after show, no finished signal can be expected, so the loop is
    // skipped rather than left waiting.
    if (dialog.isVisible())
        loop.exec();
    return result;
}
