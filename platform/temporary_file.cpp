#include "platform/temporary_file.h"

#include "platform/interrupt_cleanup.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& target)
{
    const auto slash = target.rfind('/');
    return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

std::string randomSuffix()
{
    // One generator a thread: a batch export writes its pictures from a thread of its own.
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(8, 'x');
    for (char& c : suffix)
        c = letters[random() % (sizeof letters - 1)];
    return suffix;
}

// The name is short and does not grow with the target's, so that a target whose name is as
// long as the file system allows can still be written; the leading dot hides it, and the
// program's name tells anyone who finds one left by a power cut where it came from.
std::string hiddenName(const std::string& target)
{
    return folderOf(target) + ".cuadrivista-" + randomSuffix() + ".tmp";
}

// Runs give(name) with fresh hidden names until one is not taken yet; gives the handle the
// name is remembered by (-1 when it could not be), or -2 with errno set on failure. The
// name is remembered only once it is ours, so that an interruption never removes a file
// another writer made.
template <typename Give> int withFreeName(const std::string& target, Give give)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = hiddenName(target);
        if (give(name))
            return rememberUntilWritten(name);
        if (errno != EEXIST)
            return -2;
    }
    errno = EEXIST;
    return -2;
}

int openNameless(const std::string& target)
{
    // Naming the file later goes through /proc; without it the file could never be named.
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    const std::string folder = folderOf(target);
    return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

} // namespace

int openTemporary(const std::string& target, TemporaryNaming naming, TemporaryFile& file)
{
    file = TemporaryFile{};
    if (naming == TemporaryNaming::NamelessWhereAllowed) {
        file.fd = openNameless(target);
        if (file.fd >= 0)
            return 0;
        // The file system (or an old kernel) has no nameless files: a named one does the
        // same, only a SIGKILL can then leave it behind.
    }
    const int handle = withFreeName(target, [&file](const std::string& name) {
        file.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0)
            return false;
        file.path = name;
        return true;
    });
    if (handle == -2)
        return errno;
    file.cleanupHandle = handle;
    return 0;
}

int nameTemporary(TemporaryFile& file, const std::string& target)
{
    if (!file.path.empty())
        return 0;
    const std::string descriptor = "/proc/self/fd/" + std::to_string(file.fd);
    const int handle = withFreeName(target, [&](const std::string& name) {
        if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        file.path = name;
        return true;
    });
    if (handle == -2)
        return errno;
    file.cleanupHandle = handle;
    return 0;
}

int moveTemporaryOver(TemporaryFile& file, const std::string& target)
{
    if (::rename(file.path.c_str(), target.c_str()) != 0)
        return errno;
    forgetWritten(file.cleanupHandle);
    file.cleanupHandle = -1;
    file.path.clear();
    return 0;
}

void discardTemporary(TemporaryFile& file)
{
    if (!file.path.empty())
        ::unlink(file.path.c_str());
    forgetWritten(file.cleanupHandle);
    file.cleanupHandle = -1;
    file.path.clear();
}
