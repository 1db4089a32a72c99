// Stands in for the editor in the association tests, so that it can be run from a folder of
// the test's choosing. "--register" registers the association as the editor does at
// start-up, printing each message shown; "--query" prints the command that opens ".qvtb"
// files, as the start-up check sees it; any other arguments are what the desktop passed
// when it opened a file with the program, and are written one per line to the file named by
// CV_HELPER_OUT.
#include "platform/file_association.h"
#include "tests/support/recording_messages.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--register") {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QGuiApplication app(argc, argv);
        RecordingMessages messages;
        registerAssociation(argv[2], 1, messages);
        for (const RecordingMessages::Shown& shown : messages.shown)
            std::printf("%s|%s\n", shown.caption.c_str(), shown.text.c_str());
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--query") {
        std::printf("%s\n", associationCommand(".qvtb").c_str());
        return 0;
    }
    const char* out = std::getenv("CV_HELPER_OUT");
    if (!out)
        return 2;
    std::ofstream file(out);
    for (int i = 1; i < argc; ++i)
        file << argv[i] << "\n";
    return 0;
}
