// The least that any command drawing text through Qt costs: start Qt's GUI on the offscreen
// platform, draw two letters on a small picture, and exit. The start-up benchmark runs it
// beside the commands, as the floor under every export that paints a table with text.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QImage picture(64, 24, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        painter.drawText(4, 18, QStringLiteral("Ab"));
    }
    // Read a pixel, so that the drawing cannot be left out.
    std::printf("%d\n", qRed(picture.pixel(6, 12)));
    std::fflush(stdout);
    // As the program's own commands do: nothing to gain from tearing Qt down.
    std::_Exit(0);
}
