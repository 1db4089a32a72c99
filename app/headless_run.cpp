#include "app/headless_run.h"

#include "app/command_line.h"
#include "app/load_ahead.h"
#include "app/work_file_commands.h"
#include "i18n/command_line_texts.h"
#include "i18n/message_catalog.h"
#include "platform/picture_codec.h"
#include "platform/settings_file.h"
#include "platform/warm_heap.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// A closed standard stream would hand its number to the next file opened, and the lines
// meant for it would land in a picture or a work file. Each closed one gets a stand-in:
// standard output /dev/full, so that anything printed to it fails and is reported.
// True when standard output was closed.
bool standInForClosedStreams()
{
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == 1)
            outputClosed = true;
        const int opened =
            ::open(fd == 1 ? "/dev/full" : "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    return outputClosed;
}

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Painting needs Qt's fonts, which come with a platform plugin; the batch commands never
// show anything, so they always take the offscreen one. An inherited DISPLAY or
// QT_QPA_PLATFORM (stale, empty, or naming a display that is gone) would make Qt abort, and
// a platform theme or input method would be loaded for nothing.
void preparePaintingPlatform()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("QT_QPA_PLATFORMTHEME");
    ::unsetenv("QT_QPA_GENERIC_PLUGINS");
    ::unsetenv("QT_IM_MODULE");
    // Standard error carries the program's own messages, which scripts read; Qt's notes
    // about the session (no runtime folder, no display) are not among them.
    qInstallMessageHandler(quietQtMessages);
}

// Lines lost on the way to standard output (a full disk, a closed stream) make the command a
// failure: a script must not take a missing answer for an empty one.
int checkOutput(int result, bool outputClosed)
{
    int error = 0;
    errno = 0;
    if (std::fflush(stdout) != 0)
        error = errno != 0 ? errno : EIO;
    else if (std::ferror(stdout))
        error = EIO;
    errno = 0;
    if (std::fclose(stdout) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0)
        return result;
    if (outputClosed)
        error = EBADF;
    // --help and --version print before reading the settings; the message wants them.
    setCurrentLanguage(readSettings(settingsPath()).language);
    std::fprintf(
        stderr, "%s\n",
        commandLineText(CommandLineText::OutputLost, fileErrorText(error, std::strerror(error)))
            .c_str());
    return 1;
}

} // namespace

void runHeadless(const char* programPath, const std::vector<std::string>& arguments)
{
    const bool outputClosed = standInForClosedStreams();
    const CommandLineCommand* command =
        arguments.empty() ? nullptr : findCommandLineCommand(arguments[0]);
    // Qt reads options such as -platform from the arguments it is given; the command's own
    // arguments are file names and must not be taken for them.
    int qtArgc = 1;
    char* qtArgv[] = {const_cast<char*>(programPath), nullptr};
    std::optional<QGuiApplication> app;
    if (command && command->needs == CommandNeeds::Painting) {
        preparePaintingPlatform();
        shareHeapAcrossThreads();
        // Qt, the fonts and the painter's caches and covers take a few megabytes between
        // them; they come from a heap set up at once instead of page by page. It is set up
        // on the thread that then reads the table from its file, while Qt's GUI starts here.
        constexpr std::size_t HeapBytes = std::size_t(8) << 20;
        keepHeapBlocks(HeapBytes);
        if (!loadAheadForCommand(arguments, [] { warmHeap(HeapBytes); }))
            warmHeap(HeapBytes);
        app.emplace(qtArgc, qtArgv);
        limitPictureDecoding();
    }
    const int result = checkOutput(runCommandLine(arguments, stdout, stderr), outputClosed);
    // Every file the command wrote is complete and closed, and standard output is checked;
    // tearing down Qt, the fonts and the painter's caches would only delay the exit.
    std::fflush(stderr);
    std::_Exit(result);
}
