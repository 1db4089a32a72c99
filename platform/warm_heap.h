#pragma once

#include <cstddef>

// Grows the heap by a block of the given size with its pages in place, in large pages where
// the system offers them, and keeps it for the allocations to come. A painting command asks
// for a few megabytes of caches, covers and glyphs, mostly a few kilobytes at a time; on
// fresh pages each first write is its own page fault, which on a virtual machine costs as
// much as drawing the table. Blocks past that size keep coming from their own mappings.
void warmHeap(std::size_t bytes);
