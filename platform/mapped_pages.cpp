#include "platform/mapped_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

void* mapSmall(std::size_t length)
{
    void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return mapping == MAP_FAILED ? nullptr : mapping;
}

} // namespace

void* mapPopulatedPages(std::size_t length)
{
    if (length == 0)
        return nullptr;
    if (length < LargePage || length > SIZE_MAX - LargePage)
        return mapSmall(length);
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

void unmapPopulatedPages(void* mapping, std::size_t length) noexcept
{
    if (mapping != nullptr && length > 0)
        ::munmap(mapping, length);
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
