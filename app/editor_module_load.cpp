#include "app/editor_module.h"

#include "app/starting_settings.h"
#include "i18n/editor_module_texts.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

std::string executablePath(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty())
        return self.string();
    // Without /proc, a path in argv[0] is the best there is; a bare name was found on PATH
    // and says nothing about where the program lies.
    const std::string given = argv0 ? argv0 : "";
    if (given.find('/') == std::string::npos)
        return {};
    return std::filesystem::absolute(given, error).string();
}

int refuseStart(const std::string& reason)
{
    const std::string message =
        editorModuleMissingText(startingLanguage(), CV_EDITOR_MODULE, reason);
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

} // namespace

std::vector<std::string> editorModulePlaces(const std::string& executablePath)
{
    if (executablePath.empty())
        return {};
    const std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
    return {(folder / CV_EDITOR_MODULE).string(),
            (folder / CV_EDITOR_MODULE_FROM_BIN / CV_EDITOR_MODULE).lexically_normal().string()};
}

int startEditorModule(int argc, char** argv)
{
    const std::vector<std::string> places = editorModulePlaces(executablePath(argv[0]));
    std::string notFound;
    for (const std::string& place : places) {
        std::error_code error;
        if (!std::filesystem::exists(place, error)) {
            notFound += (notFound.empty() ? "" : ", ") + place;
            continue;
        }
        // Every symbol is bound now: a module from another build fails here with the
        // system's reason rather than in the middle of the editor.
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return refuseStart(::dlerror());
        const auto entry =
            reinterpret_cast<EditorModuleEntryFunction>(::dlsym(module, EditorModuleEntry));
        if (!entry)
            return refuseStart(::dlerror());
        return entry(argc, argv);
    }
    return refuseStart(notFound.empty() ? std::string("/proc/self/exe") : notFound);
}
