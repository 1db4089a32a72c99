#pragma once

#include <string>
#include <vector>

// The base folders of the XDG base-directory rules, read from the environment with their
// standard defaults. Relative paths in the variables are ignored, as the rules require.
// Folders carry no trailing slash.
struct XdgFolders {
    std::string dataHome;
    std::string configHome;
    std::vector<std::string> dataDirs;
    std::vector<std::string> configDirs;
    // XDG_CURRENT_DESKTOP, lower-cased, one name per entry.
    std::vector<std::string> desktops;
};

XdgFolders xdgFolders();
