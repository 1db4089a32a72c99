/*
 * Picks the icon only from whether the path is a root, a folder or a file. A file's type name
 * comes from its name's extension, through a single shared database.
 */
#include "ui/plain_file_icons.h"

#include <QMimeDatabase>

QIcon PlainFileIcons::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return QFileIconProvider::icon(Drive);
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString PlainFileIcons::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    static const QMimeDatabase mimeTypes;
    return mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}
