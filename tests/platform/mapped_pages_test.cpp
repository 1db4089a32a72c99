#include "platform/mapped_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

bool allZero(const unsigned char* bytes, std::size_t length)
{
    return std::all_of(bytes, bytes + length, [](unsigned char b) { return b == 0; });
}

// Blocks below a large page come as they are; from a large page on, they start on a large
// page's boundary. Every byte reads zero and keeps what is written to it, up to the last.
TEST(MappedPages, give_zeroed_writable_blocks_large_ones_on_large_page_boundaries)
{
    for (const std::size_t length :
         {std::size_t(1), std::size_t(4096), LargePage - 1, LargePage, 5 * LargePage / 2 + 3}) {
        SCOPED_TRACE(length);
        auto* block = static_cast<unsigned char*>(mapPopulatedPages(length));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(allZero(block, length));
        if (length >= LargePage) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % LargePage, 0u);
        }
        std::memset(block, 0xA5, length);
        EXPECT_EQ(block[0], 0xA5);
        EXPECT_EQ(block[length - 1], 0xA5);
        unmapPopulatedPages(block, length);
    }
    EXPECT_EQ(mapPopulatedPages(0), nullptr);
}

// The advice on a block already written changes nothing it holds, wherever the block starts.
TEST(MappedPages, advice_on_any_stretch_keeps_its_bytes)
{
    const std::size_t length = 3 * LargePage;
    auto* block = static_cast<unsigned char*>(mapPopulatedPages(length + LargePage));
    ASSERT_NE(block, nullptr);
    for (std::size_t i = 0; i < length + LargePage; ++i)
        block[i] = static_cast<unsigned char>(i * 7);
    for (const std::size_t offset : {std::size_t(0), std::size_t(16), LargePage - 8}) {
        adviseLargePages(block + offset, length);
        adviseLargePages(block + offset, 100);
    }
    adviseLargePages(nullptr, length);
    bool same = true;
    for (std::size_t i = 0; i < length + LargePage; ++i)
        same = same && block[i] == static_cast<unsigned char>(i * 7);
    EXPECT_TRUE(same);
    unmapPopulatedPages(block, length + LargePage);
}

// The address ranges the process has mapped.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> mappedRanges()
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream range(line);
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        range >> std::hex >> from >> dash >> to;
        ranges.emplace_back(from, to);
    }
    return ranges;
}

// Whether any mapping of the process covers part of [begin, end).
bool anythingMapped(std::uintptr_t begin, std::uintptr_t end)
{
    const auto ranges = mappedRanges();
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& r) { return r.first < end && r.second > begin; });
}

// A block past a large page fills whole large pages, so that none of it comes in small
// pages; all of them go when the block is given back, the part past its end too.
TEST(MappedPages, a_large_block_takes_whole_large_pages_and_gives_them_all_back)
{
    const std::size_t length = 5 * LargePage / 2 + 3;
    auto* block = static_cast<unsigned char*>(mapPopulatedPages(length));
    ASSERT_NE(block, nullptr);
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = begin + 3 * LargePage;
    block[3 * LargePage - 1] = 1; // the last large page is the block's own
    unmapPopulatedPages(block, length);
    EXPECT_FALSE(anythingMapped(begin, end));
}

// A block populated ahead is the one the next request of its length gets, unwritten (so it
// reads zero), and it is given back whole like any other.
TEST(MappedPages, a_block_populated_ahead_goes_to_the_next_request_of_its_length)
{
    const std::size_t length = 2 * LargePage + 64;
    populateAhead(length);
    // A block of another length leaves it where it is.
    auto* small = static_cast<unsigned char*>(mapPopulatedPages(4096));
    ASSERT_NE(small, nullptr);
    const auto before = mappedRanges();
    auto* block = static_cast<unsigned char*>(mapPopulatedPages(length));
    ASSERT_NE(block, nullptr);
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const auto& r) {
        return r.first <= begin && begin + length <= r.second;
    }));
    // The next block of the length is a new one.
    auto* fresh = static_cast<unsigned char*>(mapPopulatedPages(length));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, block);
    EXPECT_TRUE(allZero(block, length));
    EXPECT_EQ(begin % LargePage, 0u);
    unmapPopulatedPages(block, length);
    EXPECT_FALSE(anythingMapped(begin, begin + 3 * LargePage));
    unmapPopulatedPages(fresh, length);
    unmapPopulatedPages(small, 4096);
}

} // namespace
