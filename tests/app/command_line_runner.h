/*
 * Runs the built program as a separate process through the shell, with settings taken from a
 * temporary folder for each test process. It collects the exit code and both output streams. SetUp
 * creates that folder afresh with a settings file, each run captures output into files inside it,
 * and TearDown removes it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs the program as a whole process with the settings of a temporary folder, as scripts
// run it.
struct RunResult {
    // Stays -1 when the process does not exit normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("cuadrivista-cli-" + std::to_string(::getpid()));
        // Clears whatever an earlier, interrupted run with the same pid left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Open permissions let a run under another user, as a later test does, reach the folder.
        std::filesystem::permissions(dir, std::filesystem::perms::all);
        // Language 5 gives the English texts that most tests expect.
        setLanguage(5);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void setLanguage(int language)
    {
        std::ofstream(dir / "Cuadrivista.ini") << "[General]\r\nIdioma=" << language << "\r\n";
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // prefix may drop privileges or change the environment; outRedirect replaces the
    // redirection of standard output (">&-" closes it).
    RunResult run(const std::string& arguments, const std::string& prefix = "",
                  const std::string& outRedirect = "") const
    {
        const std::string outFile = path("stdout.txt");
        const std::string errFile = path("stderr.txt");
        // Removed first because a custom redirection may not write it. A stale file would
        // otherwise be read as this run's output.
        std::filesystem::remove(outFile);
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY CUADRIVISTA_CONFIG_DIR='" + dir.string() + "' " +
            prefix + " '" CUADRIVISTA_BINARY "' " + arguments + " " +
            (outRedirect.empty() ? ">'" + outFile + "'" : outRedirect) + " 2>'" + errFile + "'";
        RunResult r;
        const int status = std::system(command.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readAll(outFile);
        r.err = readAll(errFile);
        return r;
    }

    std::filesystem::path dir;
};
