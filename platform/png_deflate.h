#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Writes the bytes of one row of a picture, as a PNG stores it (the filter byte first), into
// out, which holds rowBytes. Called from several threads at once, for different rows.
using PngRowSource = std::function<void(int row, std::uint8_t* out)>;

// The zlib stream of a picture's rows, as a PNG's image data holds it. A large picture is cut
// in two at a row and each half deflated on a thread of its own, the second with the first
// half's last 32 KB as its dictionary, so it compresses as one stream would, in about half
// the time on a machine with a core to spare; the halves join into one stream any zlib reads.
// Empty when zlib fails.
std::vector<std::uint8_t> deflatePngRows(int rows, std::size_t rowBytes, const PngRowSource& rowAt,
                                         int level);
