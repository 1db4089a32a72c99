#pragma once

#include <cstddef>

// Anonymous, zeroed, writable memory for the large buffers a command fills at once (the
// canvas's pixels, a work file's bytes), with every page in place before it is returned.
// Blocks of a few megabytes are laid on 2 MB boundaries and offered to the system's large
// pages: a canvas then costs three page faults instead of 1,200, which on a virtual
// machine is most of what an export spends beyond painting. nullptr when refused.
void* mapPopulatedPages(std::size_t length);

// Maps and populates a block of the given length now, for the next mapPopulatedPages of the
// same length to hand out: a thread with nothing left to do takes the setting up of a large
// block (the canvas, whose first large pages can take milliseconds to come from the system)
// off the thread about to need it. One block is kept; a later one replaces it.
void populateAhead(std::size_t length);
void unmapPopulatedPages(void* mapping, std::size_t length) noexcept;

// Offers the whole 2 MB stretches inside a block not yet touched (a grid of cells from
// calloc) to the system's large pages, so that its first writes fault a stretch at a time.
// Advice only: nothing changes in what the memory holds.
void adviseLargePages(void* block, std::size_t length) noexcept;
