#include "platform/mapped_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

} // namespace
