#include "app/editor_start.h"

#include "app/association_offer.h"
#include "app/canvas_area.h"
#include "app/command_line.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/recovery_keeper.h"
#include "app/termination_signals.h"
#include "i18n/message_catalog.h"
#include "platform/picture_codec.h"
#include "ui/canvas_widget.h"
#include "ui/qt_message_service.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

bool haveDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool quitAfterFirstFrame()
{
    const char* quit = std::getenv("CUADRIVISTA_QUIT_AFTER_FIRST_FRAME");
    return quit && *quit && std::string(quit) != "0";
}

} // namespace

int runEditor(int argc, char** argv, const std::vector<std::string>& arguments)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!haveDisplay() && !(platform && *platform)) {
        std::fprintf(stderr, "cuadrivista: no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                             "set); try cuadrivista --help for the commands that need none\n");
        return 1;
    }
    QApplication app(argc, argv);
    EditorState state;
    state.settings = startingSettings(settingsPath(), QLocale::system().name().toStdString());
    setCurrentLanguage(state.settings.language);
    loadQtTranslations(state.settings.language);
    QtMessageService messages;
    if (!startPictureCodecs()) {
        messages.showMessage(std::string(catalogText(CatalogTable::GdiplusErrorMsg)),
                             std::string(catalogText(CatalogTable::ProgrammerTitle)),
                             MessageButtons::Ok);
        return 0;
    }
    // A run that only measures start-up, or one on the offscreen platform, has nobody to
    // answer the question, which would then hold the start for ever.
    const bool offscreen = platform && std::string(platform) == "offscreen";
    if (!quitAfterFirstFrame() && !offscreen)
        offerAssociation(messages);

    MainWindow window(state, messages);
    messages.setParent(&window);
    window.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    if (quitAfterFirstFrame())
        window.canvas->onFirstFrame = [] { QCoreApplication::exit(0); };
    startRecovery(window, recoveryFolder());
    handleTerminationSignals(window);
    // A table left by an editor that did not end cleanly is offered before anything else;
    // restored, it takes the place of the command line's work file.
    initialiseMainWindow(window, std::string());
    if (quitAfterFirstFrame() || !offerRecovery(window))
        openCommandLineFile(window, workFileFromArguments(arguments));
    giveStartSize(window);
    if (const QScreen* screen = window.screen()) {
        // The frame is not known before the window is mapped; the title bar and borders of
        // common window managers add about this much.
        const QSize frame = window.size() + QSize(2, 32);
        window.move(mainWindowPosition(screen->availableGeometry(), frame));
    }
    window.show();
    // The keys go to the canvas from the start (Ctrl+S after a restored table), also where
    // no window manager gives the new window the focus.
    window.activateWindow();
    // The window never ends the program by being the last one closed: the dialogs it opened
    // may still be around, and Exit, Escape and the close request end it explicitly.
    app.setQuitOnLastWindowClosed(false);
    return app.exec();
}
