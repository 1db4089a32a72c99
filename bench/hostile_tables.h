#pragma once

#include "document/table_grid.h"

#include <filesystem>
#include <string>
#include <vector>

// The hostile and careless tables the repaint must survive at a bounded cost: pictures in
// slots far larger than the canvas, a huge picture, garbage behind a picture signature, icons
// in huge slots, and extreme line thickness and font sizes over the largest table.
struct HostilePictures {
    std::filesystem::path small;   // 40 x 20 PNG
    std::filesystem::path huge;    // 5700 x 5700 PNG, small on disk
    std::filesystem::path garbage; // 64 MiB of random bytes behind "BM"
    std::filesystem::path icon;    // 16 x 16 .ico of 1150 bytes
};

// Writes the pictures into folder (which must exist).
HostilePictures writeHostilePictures(const std::filesystem::path& folder);

struct HostileTable {
    std::string name;
    TableGrid grid;
};

// Every hostile case, named as the benchmarks and the script name them.
std::vector<HostileTable> hostileTables(const HostilePictures& pictures);
