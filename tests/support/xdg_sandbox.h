#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

// A clean desktop for one test: the four XDG base variables point into a new temporary
// folder (user data and configuration, one system data and one system configuration
// folder), and no desktop is named. Everything is put back and removed afterwards.
class XdgSandbox {
  public:
    std::string root;
    std::string dataHome;
    std::string configHome;
    std::string dataDir;
    std::string configDir;

    XdgSandbox()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cv-xdg-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        dataHome = root + "/data-home";
        configHome = root + "/config-home";
        dataDir = root + "/data-dir";
        configDir = root + "/config-dir";
        for (const std::string* dir : {&dataHome, &configHome, &dataDir, &configDir})
            std::filesystem::create_directories(*dir);
        set("XDG_DATA_HOME", dataHome);
        set("XDG_CONFIG_HOME", configHome);
        set("XDG_DATA_DIRS", dataDir);
        set("XDG_CONFIG_DIRS", configDir);
        set("XDG_CURRENT_DESKTOP", std::nullopt);
    }

    ~XdgSandbox()
    {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    XdgSandbox(const XdgSandbox&) = delete;
    XdgSandbox& operator=(const XdgSandbox&) = delete;

    static void write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every file under the sandbox with its contents, to show that nothing was written.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            files[entry.path().string()] = entry.is_regular_file() ? read(entry.path()) : "/";
        return files;
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;

    void set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};
