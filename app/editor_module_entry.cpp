#include "app/editor_module.h"
#include "app/editor_start.h"

#include <string>
#include <vector>

// The module's only exported symbol; everything else it holds stays its own.
extern "C" __attribute__((visibility("default"))) int cuadrivista_run_editor(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return runEditor(argc, argv, arguments);
}

// The executable finds the function by this name; a rename on one side only fails here.
static_assert(std::string_view(EditorModuleEntry) == "cuadrivista_run_editor");
