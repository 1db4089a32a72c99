#include "platform/atomic_file.h"

#include "platform/temporary_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t BufferBytes = 256 * 1024;

FileWriteResult failure(int number)
{
    return FileWriteResult{number, std::strerror(number)};
}

// With a file-size limit in force, the kernel would kill the whole editor with SIGXFSZ in
// the middle of a save, leaving the temporary file behind. Ignored, the write fails with
// EFBIG and is reported like any other write error.
void ignoreFileSizeSignal()
{
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

// Where the bytes for path must go: the path itself when nothing is there yet or a regular
// file is, the file a link names when the link leads to one. Anything else that already
// holds the name (a device, a FIFO, a socket, a folder, a link leading nowhere or round in a
// loop) is refused: renaming over it would destroy something that is not a picture or a
// table, and a dangling link would silently stop being a link.
bool resolveTarget(const std::string& path, std::string& target, int& error)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = errno;
            return false;
        }
        target = path;
        return true;
    }
    if (S_ISLNK(info.st_mode)) {
        if (::stat(path.c_str(), &info) != 0) {
            error = errno; // ENOENT for a dangling link, ELOOP for a loop
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
            return false;
        }
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
        if (!real) {
            error = errno;
            return false;
        }
        target = real.get();
        return true;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
        return false;
    }
    target = path;
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

class BufferedFile {
  public:
    explicit BufferedFile(int fd) : fd_(fd) { buffer_.reserve(BufferBytes); }
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;
    ~BufferedFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int error() const { return error_; }
    int fd() const { return fd_; }

    void write(std::span<const std::uint8_t> bytes)
    {
        if (error_ != 0)
            return;
        if (buffer_.size() + bytes.size() > BufferBytes) {
            flush();
            if (bytes.size() >= BufferBytes) {
                writeOut(bytes);
                return;
            }
        }
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    }

    void flush()
    {
        writeOut(buffer_);
        buffer_.clear();
    }

    void close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && error_ == 0)
            error_ = errno;
    }

    void fail(int number)
    {
        if (error_ == 0)
            error_ = number;
    }

  private:
    void writeOut(std::span<const std::uint8_t> bytes)
    {
        while (error_ == 0 && !bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error_ = errno;
            else if (n == 0)
                error_ = ENOSPC;
            else
                bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
    }

    int fd_;
    int error_ = 0;
    std::vector<std::uint8_t> buffer_;
};

// The replacement keeps the owner and group of the file it replaces, where the system lets
// the writer give them: a member of a shared group who saves over a colleague's file must
// not take the file away from its owner. Anyone may give a file a group they belong to; only
// root may give it another owner. The mode follows, as the change of owner would clear the
// set-id bits anyway; the writer keeps the right to write what it wrote.
void keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(fd, (old.st_mode & 07777 & ~(S_ISUID | S_ISGID)) | S_IWUSR);
}

void syncFolder(const std::string& path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The file itself is already on disk and in place; a folder that cannot be synced (some
    // file systems refuse) only leaves the rename to the next write-back.
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileWriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                    FileSync sync)
{
    return writeFileAtomically(
        path, [bytes](const FileByteSink& sink) { sink(bytes); }, sync);
}

FileWriteResult writeFileAtomically(const std::string& path, const FileByteProducer& produce,
                                    FileSync sync)
{
    ignoreFileSizeSignal();
    std::string target;
    if (int error = 0; !resolveTarget(path, target, error)) {
        FileWriteResult refused = failure(error);
        refused.notRegularFile = error == EISDIR || error == EEXIST;
        return refused;
    }

    TemporaryFile temporary;
    if (const int error = openTemporary(target, TemporaryNaming::NamelessWhereAllowed, temporary);
        error != 0)
        return failure(error);

    BufferedFile file(temporary.fd);
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        keepOwnerAndMode(file.fd(), old);

    produce([&file](std::span<const std::uint8_t> piece) { file.write(piece); });
    file.flush();
    if (sync == FileSync::ToDisk && file.error() == 0 && ::fdatasync(file.fd()) != 0)
        file.fail(errno);
    if (file.error() == 0)
        file.fail(nameTemporary(temporary, target));
    file.close();
    if (file.error() == 0)
        file.fail(moveTemporaryOver(temporary, target));

    if (file.error() != 0) {
        discardTemporary(temporary);
        return failure(file.error());
    }
    if (sync == FileSync::ToDisk)
        syncFolder(target);
    return {};
}
