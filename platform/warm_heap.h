#pragma once

#include <cstddef>

// Grows the heap by a block of the given size with its pages in place, in large pages where
// the system offers them, and keeps it for the allocations to come. A painting command asks
// for a few megabytes of caches, covers and glyphs, mostly a few kilobytes at a time; on
// fresh pages each first write is its own page fault, which on a virtual machine costs as
// much as drawing the table. Blocks past that size keep coming from their own mappings.
void warmHeap(std::size_t bytes);

// The part of warmHeap that must come before the allocations it serves: blocks up to the
// size come from the heap, and the heap keeps what is freed. warmHeap does it too; a thread
// that warms the heap while the main one goes on calls this first on the main thread.
void keepHeapBlocks(std::size_t bytes);

// Has every thread take its blocks from the one heap warmHeap sets up, instead of each
// thread starting a heap of its own whose every fresh page is a page fault (a painting
// command's threads are few and short-lived, and the heap's lock is hardly contended).
// Takes effect for threads that have not yet allocated: call it before starting any.
void shareHeapAcrossThreads();
