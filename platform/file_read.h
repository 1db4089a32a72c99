#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

enum class FileReadError { None, NotFound, NotRegularFile, TooLarge, ReadFailed };

// A byte buffer that is not zeroed before the file's bytes are read into it: a work file
// can be 13.7 MB, and clearing it first would cost as much as reading it. A large buffer is
// mapped with its pages in place (large pages where the system offers them), set up by the
// kernel in one call rather than each by a fault of its own while the file is copied in;
// the largest one released is kept for the next file.
void* allocateFileBuffer(std::size_t bytes);
void releaseFileBuffer(void* buffer, std::size_t bytes) noexcept;

template <typename T> struct UninitialisedAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateFileBuffer(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { releaseFileBuffer(p, n * sizeof(T)); }
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using FileBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

struct FileReadResult {
    FileBytes bytes;
    FileReadError error = FileReadError::None;
    int systemError = 0; // errno of the failing call, 0 when none
};

// Limit for pictures and icons named by a cell: far above any photo a user places, far
// below what would exhaust memory.
constexpr std::size_t MaxPictureFileBytes = 64u * 1024u * 1024u;

// Reads a whole regular file into memory without ever blocking: the path is opened
// non-blocking and checked on the open descriptor, so a FIFO, a device or a folder fails at
// once instead of hanging the editor, and a file larger than maxBytes is refused.
FileReadResult readWholeFile(const std::string& path, std::size_t maxBytes);

struct FilePiecesResult {
    std::size_t bytes = 0; // read in all, 0 after a failure
    FileReadError error = FileReadError::None;
    int systemError = 0;
};

// Reads the same bytes as readWholeFile, with the same refusals, through buffer instead of
// into memory of the file's size: each piece fills the buffer except the last, and is handed
// to piece before the next is read. For a check that looks at each byte once.
FilePiecesResult readFileInPieces(const std::string& path, std::size_t maxBytes,
                                  std::span<std::uint8_t> buffer,
                                  const std::function<void(std::span<const std::uint8_t>)>& piece);
