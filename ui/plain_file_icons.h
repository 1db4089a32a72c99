#pragma once

#include <QFileIconProvider>

// Icons and type names for the file dialogs from a file's kind and name alone. Qt's own
// provider reads the start of files whose names say nothing of their type, and in a folder
// such as /proc that read can block for ever (/proc/kmsg), freezing the dialog and with it
// the editor and its unsaved table.
class PlainFileIcons : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override;
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QString type(const QFileInfo& info) const override;
};
