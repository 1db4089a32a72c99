/*
 * Finds the command the desktop would use to open a file with a given extension, and the path of
 * the running program. associationCommand first derives a MIME type from the shared MIME glob
 * lists for the made-up name "file" plus the extension. defaultCommand then looks that type up in
 * the mimeapps.list files and the installed desktop entries. Every file is read whole through
 * readText, and one that cannot be read is treated as absent. The XDG folders are fetched once per
 * call and passed down to both steps.
 */
#include "platform/file_association.h"

#include "platform/file_read.h"
#include "platform/key_file.h"
#include "platform/xdg_folders.h"

#include <fnmatch.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// The databases read here are small text files; anything larger is not one of them.
constexpr std::size_t MaxListFileBytes = 4u * 1024u * 1024u;

// Any read failure, including a file over 4 MiB, becomes nullopt, and callers skip that file.
std::optional<std::string> readText(const std::string& path)
{
    const FileReadResult read = readWholeFile(path, MaxListFileBytes);
    if (read.error != FileReadError::None)
        return std::nullopt;
    return std::string(read.bytes.begin(), read.bytes.end());
}

// Passes each byte through unsigned char, so bytes above 127 never reach tolower as negative
// values.
std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Splits at every colon and keeps empty fields. "50:text/x-a:*.a" gives three fields, and a line
// with no colon gives one.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = line.find(':', start);
        fields.push_back(line.substr(start, colon - start));
        if (colon == std::string::npos)
            return fields;
        start = colon + 1;
    }
}

// weight starts at -1 so that any match, even one of weight 0, replaces the empty start.
struct GlobMatch {
    int weight = -1;
    std::size_t length = 0;
    std::string type;
};

// The MIME type of fileName from the glob lists of the shared MIME database, the folders
// taken in priority order. The heaviest glob wins, then the longest; a type marked
// __NOGLOBS__ in a folder loses the globs that lower folders give it.
std::string mimeTypeOfName(const std::string& fileName, const XdgFolders& folders)
{
    std::vector<std::string> mimeFolders{folders.dataHome + "/mime"};
    for (const std::string& dir : folders.dataDirs)
        mimeFolders.push_back(dir + "/mime");

    GlobMatch best;
    std::set<std::string> withoutGlobs;
    for (const std::string& folder : mimeFolders) {
        bool weighted = true;
        std::optional<std::string> text = readText(folder + "/globs2");
        if (!text) {
            text = readText(folder + "/globs");
            weighted = false;
        }
        if (!text)
            continue;
        std::set<std::string> clearedHere;
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos)
                end = text->size();
            const std::string line = text->substr(start, end - start);
            start = end + 1;
            if (line.empty() || line.front() == '#')
                continue;
            std::vector<std::string> fields = splitFields(line);
            // globs2 lines read weight:type:glob[:flags]. The older globs file has only type:glob,
            // so a weight of 50 is put in front to give both the same layout.
            if (!weighted)
                fields.insert(fields.begin(), "50");
            if (fields.size() < 3)
                continue;
            const std::string& type = fields[1];
            const std::string& glob = fields[2];
            // The type goes into clearedHere and is merged into withoutGlobs only after this
            // folder is done. It therefore hides the type's globs in lower-priority folders but
            // not in its own.
            if (glob == "__NOGLOBS__") {
                clearedHere.insert(type);
                continue;
            }
            if (withoutGlobs.count(type))
                continue;
            // The fourth field is a flag list, and "cs" anywhere in it makes the match
            // case-sensitive. Otherwise the glob and the name are both lowered.
            const bool caseSensitive =
                fields.size() > 3 && fields[3].find("cs") != std::string::npos;
            const bool matches =
                caseSensitive ? fnmatch(glob.c_str(), fileName.c_str(), 0) == 0
                              : fnmatch(lowered(glob).c_str(), lowered(fileName).c_str(), 0) == 0;
            if (!matches)
                continue;
            const int weight = std::atoi(fields[0].c_str());
            // A higher weight wins, and an equal weight goes to the longer glob. A full tie keeps
            // the earlier match, so the higher-priority folder wins. At weight 50, *.tar.gz
            // (length 7) beats *.gz (length 4).
            if (weight > best.weight || (weight == best.weight && glob.size() > best.length))
                best = {weight, glob.size(), type};
        }
        withoutGlobs.insert(clearedHere.begin(), clearedHere.end());
    }
    return best.type;
}

// Every desktop entry by its desktop file ID ("kde-foo.desktop" for kde/foo.desktop); an ID
// found in an earlier folder hides the same ID in later ones.
struct DesktopEntries {
    std::vector<std::string> ids; // in lookup order
    std::map<std::string, std::string> paths;
};

DesktopEntries desktopEntries(const XdgFolders& folders)
{
    std::vector<std::string> dirs{folders.dataHome + "/applications"};
    for (const std::string& dir : folders.dataDirs)
        dirs.push_back(dir + "/applications");
    DesktopEntries entries;
    for (const std::string& dir : dirs) {
        std::error_code error;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied,
                                            error);
        // An error opening or advancing the iterator ends the scan of that folder only; IDs
        // already found stay.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            if (path.extension() != ".desktop" || !it->is_regular_file(error))
                continue;
            std::string id = path.lexically_relative(dir).string();
            for (char& c : id)
                if (c == '/')
                    c = '-';
            // emplace keeps the first path for an ID, so the same ID in a later folder neither
            // replaces it nor is added to ids.
            if (entries.paths.emplace(id, path.string()).second)
                entries.ids.push_back(id);
        }
    }
    return entries;
}

// The Exec value of an installed application entry, unescaped; nullopt when the entry is
// missing, hidden, not an application or has no command.
std::optional<std::string> entryCommand(const DesktopEntries& entries, const std::string& id)
{
    const auto found = entries.paths.find(id);
    if (found == entries.paths.end())
        return std::nullopt;
    const std::optional<std::string> text = readText(found->second);
    if (!text)
        return std::nullopt;
    constexpr std::string_view Group = "Desktop Entry";
    // A missing Type counts as Application. Hidden drops the entry only when it is exactly "true".
    if (keyFileValue(*text, Group, "Hidden") == "true" ||
        keyFileValue(*text, Group, "Type").value_or("Application") != "Application")
        return std::nullopt;
    const std::optional<std::string> exec = keyFileValue(*text, Group, "Exec");
    if (!exec || exec->empty())
        return std::nullopt;
    // Only the string escapes are undone here; the Exec quoting and field codes such as %f remain
    // in the returned command.
    return unescapedKeyFileString(*exec);
}

struct MimeAppsList {
    std::string text;
    bool desktopSpecific;
};

// Lists come in lookup order. The config folders come first, then each applications data folder.
// Within each folder, the desktop-specific files named after the current desktops come before the
// plain mimeapps.list.
std::vector<MimeAppsList> mimeAppsLists(const XdgFolders& folders)
{
    std::vector<std::string> dirs{folders.configHome};
    dirs.insert(dirs.end(), folders.configDirs.begin(), folders.configDirs.end());
    dirs.push_back(folders.dataHome + "/applications");
    for (const std::string& dir : folders.dataDirs)
        dirs.push_back(dir + "/applications");
    std::vector<MimeAppsList> lists;
    for (const std::string& dir : dirs) {
        for (const std::string& desktop : folders.desktops)
            if (auto text = readText(dir + "/" + desktop + "-mimeapps.list"))
                lists.push_back({std::move(*text), true});
        if (auto text = readText(dir + "/mimeapps.list"))
            lists.push_back({std::move(*text), false});
    }
    return lists;
}

std::vector<std::string> listedIds(const std::string& text, std::string_view group,
                                   const std::string& type)
{
    const std::optional<std::string> value = keyFileValue(text, group, type);
    return value ? keyFileList(*value) : std::vector<std::string>{};
}

// The command of the default application for a MIME type: the first installed entry named
// under "Default Applications", else the most preferred associated application (added
// associations, then entries declaring the type, less the removed associations).
std::string defaultCommand(const std::string& type, const XdgFolders& folders)
{
    const DesktopEntries entries = desktopEntries(folders);
    const std::vector<MimeAppsList> lists = mimeAppsLists(folders);
    // Default Applications is honoured in every list, desktop-specific ones included. The first
    // listed ID that resolves to a usable entry wins, even when it comes from a lower list.
    for (const MimeAppsList& list : lists)
        for (const std::string& id : listedIds(list.text, "Default Applications", type))
            if (auto command = entryCommand(entries, id))
                return *command;

    std::set<std::string> removed;
    for (const MimeAppsList& list : lists) {
        if (list.desktopSpecific)
            continue;
        // An ID removed by a higher list is skipped in lower ones. A list's own removals are
        // recorded only after its additions are tried, so a list that both adds and removes an ID
        // still yields it.
        for (const std::string& id : listedIds(list.text, "Added Associations", type))
            if (!removed.count(id))
                if (auto command = entryCommand(entries, id))
                    return *command;
        for (const std::string& id : listedIds(list.text, "Removed Associations", type))
            removed.insert(id);
    }
    // As a last resort, the installed entries are tried in lookup order, less the removed IDs, for
    // a MimeType list naming the type exactly. Each candidate file is read here and read again in
    // entryCommand.
    for (const std::string& id : entries.ids) {
        if (removed.count(id))
            continue;
        const std::optional<std::string> text = readText(entries.paths.at(id));
        if (!text)
            continue;
        const auto types = keyFileValue(*text, "Desktop Entry", "MimeType");
        if (!types)
            continue;
        for (const std::string& declared : keyFileList(*types))
            if (declared == type)
                if (auto command = entryCommand(entries, id))
                    return *command;
    }
    return {};
}

} // namespace

std::string associationCommand(const std::string& extension)
{
    const XdgFolders folders = xdgFolders();
    const std::string type = mimeTypeOfName("file" + extension, folders);
    // When no glob matches there is no type, and so no command.
    if (type.empty())
        return {};
    return defaultCommand(type, folders);
}

std::string runningProgramPath()
{
    std::error_code error;
    // The link /proc/self/exe names the running executable on Linux. On failure the result is
    // empty, and registerAssociation then does nothing.
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
