/*
 * Hands the arguments to runHeadless when wantsCommandLine accepts them, then returns whatever
 * startEditorModule returns.
 */
#include "app/command_line.h"
#include "app/editor_module.h"
#include "app/headless_run.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Skips argv[0], the program path, which goes to runHeadless on its own.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (wantsCommandLine(arguments))
        runHeadless(argv[0], arguments);
    return startEditorModule(argc, argv);
}
