#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// An empty settings folder of the running test's own, named by the prefix, the process and the
// test, and the editor pointed at it: each test starts as on a machine without settings.
inline std::filesystem::path freshTestConfigFolder(const std::string& prefix)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    return dir;
}
