// An editor in a process of its own, for the tests of the recovery copy: it starts as the
// program does (recovery copies and termination signals included), makes one change, and
// prints "READY" once the copy of that change is on disk; then it runs until it is killed
// or ended by a signal. Every message box is printed as "MESSAGE <text>" and answered No.
//
//   recovery_test_child [WORKFILE]      the config folder comes from CUADRIVISTA_CONFIG_DIR

#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/recovery_keeper.h"
#include "app/termination_signals.h"
#include "document/table_grid.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "platform/picture_codec.h"
#include "platform/settings_file.h"

#include <QApplication>
#include <QTimer>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class PrintedMessages : public MessageService {
  public:
    MessageAnswer showMessage(const std::string& text, const std::string&, MessageButtons) override
    {
        std::printf("MESSAGE %s\n", text.c_str());
        std::fflush(stdout);
        return MessageAnswer::No;
    }
    std::string chooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    startPictureCodecs();
    EditorState state;
    state.settings = readSettings(settingsPath());
    setCurrentLanguage(state.settings.language);
    PrintedMessages messages;
    MainWindow window(state, messages);
    window.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    if (!startRecovery(window, recoveryFolder()))
        return 2;
    handleTerminationSignals(window);
    initialiseMainWindow(window, argc > 1 ? argv[1] : std::string());
    if (!state.tableOpen)
        runCommand(window, 3302);
    // One change: two free cells become table cells.
    state.grid->at(0, 0).selected = 1;
    state.grid->at(2, 3).selected = 1;
    runCommand(window, 3300);
    if (!state.modified)
        return 2;

    const std::string copy = recoveryTablePath(window.recovery->slot);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.recovery->writing && std::filesystem::exists(copy)) {
            poll.stop();
            std::printf("READY %s\n", copy.c_str());
            std::fflush(stdout);
        }
    });
    poll.start(20);
    return app.exec();
}
