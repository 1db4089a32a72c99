#include "platform/mapped_pages.h"

#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

// A block of a large page or more is mapped in whole large pages: the part of a last page
// the block only partly fills would otherwise come in small pages, into which the kernel
// copies a file's bytes at a fraction of the speed (half of a 4 MB work file's read).
std::size_t mappedLength(std::size_t length)
{
    if (length < LargePage || length > SIZE_MAX - 2 * LargePage)
        return length;
    return (length + LargePage - 1) & ~(LargePage - 1);
}

void* mapSmall(std::size_t length)
{
    void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return mapping == MAP_FAILED ? nullptr : mapping;
}

void* mapNow(std::size_t length)
{
    if (length < LargePage || length > SIZE_MAX - 2 * LargePage)
        return mapSmall(length);
    length = mappedLength(length);
    // Reserve a large page more than asked, keep the part that starts on a boundary.
    const std::size_t reserved = length + LargePage;
    void* raw =
        ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + LargePage - 1) & ~(LargePage - 1);
    const std::size_t head = aligned - start;
    if (head > 0)
        ::munmap(raw, head);
    const std::size_t tail = reserved - head - length;
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    void* mapping = reinterpret_cast<void*>(aligned);
    // Both are advice: a system without large pages or without populating still gives
    // working memory, only with the faults taken later.
    ::madvise(mapping, length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    ::madvise(mapping, length, MADV_POPULATE_WRITE);
#endif
    return mapping;
}

struct AheadBlock {
    std::mutex mutex;
    void* mapping = nullptr;
    std::size_t length = 0;
};

AheadBlock& ahead()
{
    static AheadBlock block;
    return block;
}

// The block populated ahead, when it has the length's pages; it was never written, so it
// still reads zero.
void* takeAhead(std::size_t length)
{
    AheadBlock& block = ahead();
    const std::lock_guard lock(block.mutex);
    if (block.mapping == nullptr || mappedLength(block.length) != mappedLength(length))
        return nullptr;
    block.length = 0;
    return std::exchange(block.mapping, nullptr);
}

} // namespace

void populateAhead(std::size_t length)
{
    void* mapping = mapNow(length);
    if (mapping == nullptr)
        return;
    AheadBlock& block = ahead();
    std::pair<void*, std::size_t> replaced;
    {
        const std::lock_guard lock(block.mutex);
        replaced = {block.mapping, block.length};
        block.mapping = mapping;
        block.length = length;
    }
    unmapPopulatedPages(replaced.first, replaced.second);
}

void* mapPopulatedPages(std::size_t length)
{
    if (length == 0)
        return nullptr;
    if (void* mapping = takeAhead(length))
        return mapping;
    return mapNow(length);
}

void unmapPopulatedPages(void* mapping, std::size_t length) noexcept
{
    if (mapping != nullptr && length > 0)
        ::munmap(mapping, mappedLength(length));
}

void adviseLargePages(void* block, std::size_t length) noexcept
{
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    if (block == nullptr || length < LargePage || start > UINTPTR_MAX - length)
        return;
    const std::uintptr_t first = (start + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = (start + length) & ~(LargePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
