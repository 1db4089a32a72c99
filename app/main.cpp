#include "app/command_line.h"
#include "app/console_messages.h"
#include "app/editor_start.h"
#include "app/editor_state.h"
#include "app/work_file_commands.h"
#include "document/table_template.h"
#include "i18n/message_catalog.h"
#include "platform/picture_codec.h"
#include "render/table_view.h"
#include "ui/qt_message_service.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool haveDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int runHeadless(int argc, char** argv, const std::vector<std::string>& arguments)
{
    // The batch commands never show a window; without a display they use Qt's offscreen
    // platform, which still gives them fonts for the painter.
    if (!haveDisplay())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Standard error carries the program's own messages, which scripts read; Qt's notes
    // about the session (no runtime folder, no display) are not among them.
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    return runCommandLine(arguments, stdout, stderr);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && isCommandLineOption(arguments[0]))
        return runHeadless(argc, argv, arguments);
    return runEditor(argc, argv, arguments);
}
