#include "platform/warm_heap.h"

#include "platform/mapped_pages.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

void keepHeapBlocks(std::size_t bytes)
{
    if (bytes == 0 || bytes > INT_MAX / 4)
        return;
    const int size = static_cast<int>(bytes);
    // Blocks up to the warm size come from the heap, and the heap is not given back when
    // they are freed; larger blocks (a grid of cells, a canvas) keep their own mappings,
    // whose untouched pages cost nothing.
    mallopt(M_MMAP_THRESHOLD, size);
    mallopt(M_TRIM_THRESHOLD, 2 * size);
}

void warmHeap(std::size_t bytes)
{
    if (bytes == 0 || bytes > INT_MAX / 4)
        return;
    keepHeapBlocks(bytes);
    void* block = std::malloc(bytes - 64 * 1024);
    if (block == nullptr)
        return;
    adviseLargePages(block, bytes);
#ifdef MADV_POPULATE_WRITE
    // Advice only: where the system cannot populate, the pages come in on first write.
    const auto start = reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t(4095);
    ::madvise(reinterpret_cast<void*>(start), bytes - 64 * 1024, MADV_POPULATE_WRITE);
#endif
    std::free(block);
}

void shareHeapAcrossThreads()
{
    mallopt(M_ARENA_MAX, 1);
}
