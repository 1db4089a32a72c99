/*
 * Reads the XDG base-directory variables into XdgFolders. A home folder is its variable when that
 * is absolute, and otherwise a folder under the user's home. A search list keeps only its absolute
 * entries, and desktop names are lower-cased.
 */
#include "platform/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace {

std::string environment(const char* name)
{
    // Unset and empty read alike, so an empty variable takes its default.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlashes(std::string path)
{
    // A lone "/" is kept, so the root folder stays a path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::vector<std::string> splitColons(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each colon ends a part, so empty parts survive: "a::b:" gives a, empty, b and empty, and
    // empty text gives one empty part.
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> absoluteFolders(const std::string& list, const char* fallback)
{
    std::vector<std::string> folders;
    // Only an empty list takes the fallback; a list whose entries are all relative gives no
    // folders.
    for (const std::string& part : splitColons(list.empty() ? fallback : list))
        if (!part.empty() && part.front() == '/')
            folders.push_back(withoutTrailingSlashes(part));
    return folders;
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (home.empty())
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    return withoutTrailingSlashes(home);
}

std::string baseFolder(const char* variable, const char* underHome)
{
    const std::string value = environment(variable);
    if (!value.empty() && value.front() == '/')
        return withoutTrailingSlashes(value);
    return homeFolder() + underHome;
}

} // namespace

XdgFolders xdgFolders()
{
    XdgFolders folders;
    folders.dataHome = baseFolder("XDG_DATA_HOME", "/.local/share");
    folders.configHome = baseFolder("XDG_CONFIG_HOME", "/.config");
    folders.dataDirs = absoluteFolders(environment("XDG_DATA_DIRS"), "/usr/local/share:/usr/share");
    folders.configDirs = absoluteFolders(environment("XDG_CONFIG_DIRS"), "/etc/xdg");
    for (std::string name : splitColons(environment("XDG_CURRENT_DESKTOP"))) {
        // Empty names, such as those from doubled colons, are skipped.
        if (name.empty())
            continue;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        folders.desktops.push_back(name);
    }
    return folders;
}
