// Draws every picture of the program into the resources folder given as the argument:
//   draw_pictures <repository>/resources
// The pictures are committed; run this again after changing a drawing.

#include "resources/tools/picture_drawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; the tool also runs on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <resources folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"menu", "flags", "icons", "author"})
        root.mkpath(folder);

    bool ok = true;
    for (int id = 800; id <= 823; ++id)
        if (const QImage picture = drawMenuPicture(id); !picture.isNull())
            ok &= save(picture, root.filePath(QString("menu/%1.png").arg(id)));
    for (int i = 0; i < 6; ++i)
        ok &= save(drawFlag(i), root.filePath(QString("flags/%1.png").arg(300 + i)));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= save(drawAppIcon(size), root.filePath(QString("icons/app-%1.png").arg(size)));
    for (int frame = 0; frame < 7; ++frame)
        ok &=
            save(drawAuthorFrame(frame), root.filePath(QString("author/%1.png").arg(701 + frame)));
    return ok ? 0 : 1;
}
