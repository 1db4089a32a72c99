#include "platform/file_read.h"

#include "platform/mapped_pages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// Below this a buffer comes from the heap as usual: mapping pays off only over many pages.
constexpr std::size_t MappedBufferBytes = 256u * 1024u;
// A mapping starts with its own length; the buffer follows at a cache-line boundary.
constexpr std::size_t MappingHeader = 64;

// The last large buffer released, kept with its pages for the next file: a batch reads
// file after file of the same size, and would otherwise set up the same pages each time.
struct SpareMapping {
    std::mutex mutex;
    void* mapping = nullptr;
};

SpareMapping& spare()
{
    static SpareMapping kept;
    return kept;
}

std::size_t mappingLength(void* mapping)
{
    std::size_t length = 0;
    std::memcpy(&length, mapping, sizeof length);
    return length;
}
} // namespace

void* allocateFileBuffer(std::size_t bytes)
{
    if (bytes < MappedBufferBytes)
        return ::operator new(bytes);
    if (bytes > std::numeric_limits<std::size_t>::max() - MappingHeader)
        throw std::bad_alloc();
    const std::size_t length = MappingHeader + bytes;
    void* mapping = nullptr;
    {
        SpareMapping& kept = spare();
        std::lock_guard lock(kept.mutex);
        if (kept.mapping != nullptr && mappingLength(kept.mapping) >= length)
            mapping = std::exchange(kept.mapping, nullptr);
    }
    if (mapping == nullptr) {
        mapping = mapPopulatedPages(length);
        if (mapping == nullptr)
            throw std::bad_alloc();
        std::memcpy(mapping, &length, sizeof length);
    }
    return static_cast<std::uint8_t*>(mapping) + MappingHeader;
}

void releaseFileBuffer(void* buffer, std::size_t bytes) noexcept
{
    if (bytes < MappedBufferBytes) {
        ::operator delete(buffer);
        return;
    }
    void* mapping = static_cast<std::uint8_t*>(buffer) - MappingHeader;
    {
        SpareMapping& kept = spare();
        std::lock_guard lock(kept.mutex);
        if (kept.mapping == nullptr || mappingLength(kept.mapping) < mappingLength(mapping))
            std::swap(kept.mapping, mapping);
    }
    if (mapping != nullptr)
        unmapPopulatedPages(mapping, mappingLength(mapping));
}

namespace {
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

namespace {

// Opens a regular file of at most maxBytes without blocking; its size in size.
FileReadError openRegularFile(const std::string& path, std::size_t maxBytes, Descriptor& file,
                              std::size_t& size, int& systemError)
{
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        systemError = errno;
        return (errno == ENOENT || errno == ENOTDIR) ? FileReadError::NotFound
                                                     : FileReadError::ReadFailed;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        systemError = errno;
        return FileReadError::ReadFailed;
    }
    if (!S_ISREG(info.st_mode))
        return FileReadError::NotRegularFile;
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes)
        return FileReadError::TooLarge;
    size = static_cast<std::size_t>(info.st_size);
    return FileReadError::None;
}

// Fills buffer from the file, up to its end; the bytes read, or -1 with errno set.
ssize_t fill(int fd, std::uint8_t* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break; // the file shrank while being read: keep what is there
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

FileReadResult readWholeFile(const std::string& path, std::size_t maxBytes)
{
    FileReadResult result;
    Descriptor file;
    std::size_t size = 0;
    result.error = openRegularFile(path, maxBytes, file, size, result.systemError);
    if (result.error != FileReadError::None)
        return result;
    result.bytes.resize(size);
    const ssize_t done = fill(file.fd, result.bytes.data(), size);
    if (done < 0) {
        result.systemError = errno;
        result.error = FileReadError::ReadFailed;
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(done));
    return result;
}

FilePiecesResult readFileInPieces(const std::string& path, std::size_t maxBytes,
                                  std::span<std::uint8_t> buffer,
                                  const std::function<void(std::span<const std::uint8_t>)>& piece)
{
    FilePiecesResult result;
    Descriptor file;
    std::size_t size = 0;
    result.error = openRegularFile(path, maxBytes, file, size, result.systemError);
    if (result.error != FileReadError::None)
        return result;
    // No more than the size found on opening, as readWholeFile reads.
    while (result.bytes < size) {
        const std::size_t want = std::min(buffer.size(), size - result.bytes);
        const ssize_t n = fill(file.fd, buffer.data(), want);
        if (n < 0) {
            result.systemError = errno;
            result.error = FileReadError::ReadFailed;
            result.bytes = 0;
            return result;
        }
        if (n > 0)
            piece(buffer.first(static_cast<std::size_t>(n)));
        result.bytes += static_cast<std::size_t>(n);
        if (static_cast<std::size_t>(n) < want)
            break;
    }
    return result;
}
