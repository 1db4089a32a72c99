// Runs one settings operation in a process of its own, so that tests can run it as an
// unprivileged user (root ignores file permissions):
//   settings_test_helper write <path> <language>   exit 0 when written, 1 when not
//   settings_test_helper folder <program folder>   prints the chosen settings folder
#include "platform/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 3)
        return 2;
    const std::string command = argv[1];
    if (command == "write" && argc == 4) {
        Settings settings;
        settings.language = std::atoi(argv[3]);
        return writeSettings(argv[2], settings) ? 0 : 1;
    }
    if (command == "folder" && argc == 3) {
        std::printf("%s", settingsFolderFor(argv[2]).c_str());
        return 0;
    }
    return 2;
}
