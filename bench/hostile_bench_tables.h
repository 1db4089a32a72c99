#pragma once

#include "bench/hostile_tables.h"
#include "platform/picture_codec.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// The hostile tables for the benchmarks, made once per run with their pictures in a folder of
// their own that goes with the run.
inline const std::vector<HostileTable>& hostileBenchTables()
{
    struct PictureFolder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("cuadrivista-bench-hostile-" + std::to_string(::getpid()));
        PictureFolder() { std::filesystem::create_directories(path); }
        ~PictureFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const PictureFolder folder;
    static const std::vector<HostileTable> made = [] {
        startPictureCodecs();
        return hostileTables(writeHostilePictures(folder.path));
    }();
    return made;
}

inline const HostileTable* findHostileTable(const std::string& name)
{
    for (const HostileTable& table : hostileBenchTables())
        if (table.name == name)
            return &table;
    return nullptr;
}

// Every hostile case by name, as the benchmarks register them.
inline const std::vector<const char*>& hostileTableNames()
{
    static const std::vector<const char*> names = {
        "small_picture_4x4", "small_picture_101x101", "huge_picture_4x4",
        "huge_picture_one",  "garbage_20x20",         "icon_4x4",
        "thick_lines",       "thick_diagonal_lines",  "vertical_32767",
        "font_sizes",        "font_sizes_wide"};
    return names;
}
