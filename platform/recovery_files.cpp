/*
 * Keeps each running editor's recovery files in one folder under a slot name made of its process
 * id and its start time in milliseconds. openRecoverySlot creates the folder and holds an
 * exclusive flock on NAME.lock, while the table copy and the note use the same name with .qvtb and
 * .info. orphanedRecoveryCopies scans for .qvtb files whose lock can still be taken, reads each
 * note for its work file, and returns them newest first. Each returned copy stays locked until
 * releaseOrphanedCopy or adoptOrphanedCopy closes its descriptor. closeRecoverySlot deletes the
 * files before it lets the lock go.
 */
#include "platform/recovery_files.h"

#include "platform/file_read.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view InfoHeader = "Cuadrivista recovery 1\n";

std::string withSlash(std::string folder)
{
    // An empty folder stays empty rather than becoming "/".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool createFolders(const std::string& folder)
{
    // For "/a/b/" the prefixes are "/a", then "/a/b", then the whole "/a/b/" once find returns
    // npos and the loop ends.
    for (std::size_t end = 1; end != std::string::npos;) {
        end = folder.find('/', end + 1);
        const std::string part = folder.substr(0, end);
        if (part.empty())
            continue;
        // EEXIST is accepted so that existing folders pass; the stat below still checks that the
        // path is a folder, because a plain file also gives EEXIST.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The lock file, opened and locked without waiting; -1 when another process holds it.
int lockFile(const std::string& path)
{
    // O_NOFOLLOW refuses a symbolic link at the lock path, and O_CLOEXEC keeps the descriptor, and
    // so the lock, out of programs this process execs.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a held lock fail at once instead of waiting for the other editor to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool endsWith(const std::string& s, std::string_view end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Names this program gives its slots: digits, a dash, digits.
bool isSlotName(const std::string& name)
{
    const auto dash = name.find('-');
    // "123-456" passes; "-5", "5-" and "12" fail here, and "1-2-3" fails on its second dash in the
    // digit loop.
    if (dash == std::string::npos || dash == 0 || dash + 1 == name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i != dash && (name[i] < '0' || name[i] > '9'))
            return false;
    return true;
}

std::string readSmallFile(const std::string& path)
{
    const FileReadResult file = readWholeFile(path, 64 * 1024);
    if (file.error != FileReadError::None)
        return {};
    return std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
}

} // namespace

std::string recoveryFolder()
{
    if (const char* dir = std::getenv("CUADRIVISTA_CONFIG_DIR"); dir && *dir)
        return withSlash(dir);
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return withSlash(state) + "Cuadrivista/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/state/Cuadrivista/";
    return {};
}

bool openRecoverySlot(RecoverySlot& slot, const std::string& folder)
{
    if (folder.empty() || !createFolders(withSlash(folder)))
        return false;
    const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    slot.folder = withSlash(folder);
    slot.name = std::to_string(::getpid()) + "-" + std::to_string(started);
    slot.lockFd = lockFile(slot.folder + slot.name + ".lock");
    return slot.lockFd >= 0;
}

std::string recoveryTablePath(const RecoverySlot& slot)
{
    return slot.folder + slot.name + ".qvtb";
}

std::string recoveryInfoPath(const RecoverySlot& slot)
{
    return slot.folder + slot.name + ".info";
}

void removeRecoveryFiles(const RecoverySlot& slot)
{
    // Without this check, a slot that was never opened would unlink the bare ".qvtb" and ".info"
    // paths.
    if (slot.name.empty())
        return;
    ::unlink(recoveryTablePath(slot).c_str());
    ::unlink(recoveryInfoPath(slot).c_str());
}

void closeRecoverySlot(RecoverySlot& slot)
{
    if (slot.lockFd < 0)
        return;
    // The files go while the lock is still held, so no scanning editor can lock this slot and
    // offer files that are about to vanish.
    removeRecoveryFiles(slot);
    ::unlink((slot.folder + slot.name + ".lock").c_str());
    ::close(slot.lockFd);
    slot.lockFd = -1;
}

std::string recoveryInfoText(const std::string& workFile)
{
    return std::string(InfoHeader) + workFile + "\n";
}

std::string workFileFromRecoveryInfo(const std::string& text)
{
    // rfind from position 0 only tests whether the text starts with the header.
    if (text.rfind(InfoHeader, 0) != 0)
        return {};
    std::string path = text.substr(InfoHeader.size());
    if (const auto end = path.find('\n'); end != std::string::npos)
        path.resize(end);
    return path;
}

std::vector<OrphanedCopy> orphanedRecoveryCopies(const std::string& folder,
                                                 const std::string& ownName)
{
    std::vector<OrphanedCopy> copies;
    const std::string dir = withSlash(folder);
    DIR* listing = ::opendir(dir.c_str());
    if (!listing)
        return copies;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string file = entry->d_name;
        if (!endsWith(file, ".qvtb"))
            continue;
        // 5 is the length of ".qvtb".
        const std::string name = file.substr(0, file.size() - 5);
        if (name == ownName || !isSlotName(name))
            continue;
        struct stat info {};
        // lstat skips a symbolic link with a copy's name instead of following it.
        if (::lstat((dir + file).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        OrphanedCopy copy;
        copy.slot.folder = dir;
        copy.slot.name = name;
        // Taking the lock proves that the owner has ended, and it also keeps the copy from other
        // editors scanning at the same time; the descriptor stays open in the copy that is
        // returned.
        copy.slot.lockFd = lockFile(dir + name + ".lock");
        if (copy.slot.lockFd < 0)
            continue; // its editor is still running, or another one is offering it
        copy.workFile = workFileFromRecoveryInfo(readSmallFile(recoveryInfoPath(copy.slot)));
        copy.writtenAt = static_cast<std::int64_t>(info.st_mtime);
        copies.push_back(std::move(copy));
    }
    ::closedir(listing);
    std::sort(copies.begin(), copies.end(), [](const OrphanedCopy& a, const OrphanedCopy& b) {
        return a.writtenAt > b.writtenAt;
    });
    return copies;
}

void releaseOrphanedCopy(OrphanedCopy& copy)
{
    if (copy.slot.lockFd >= 0)
        ::close(copy.slot.lockFd);
    copy.slot.lockFd = -1;
}

// rename replaces any files already at this slot's names; the orphan's lock file is unlinked while
// it is still locked, and only then is its descriptor closed.
void adoptOrphanedCopy(OrphanedCopy& copy, const RecoverySlot& own)
{
    ::rename(recoveryTablePath(copy.slot).c_str(), recoveryTablePath(own).c_str());
    ::rename(recoveryInfoPath(copy.slot).c_str(), recoveryInfoPath(own).c_str());
    ::unlink((copy.slot.folder + copy.slot.name + ".lock").c_str());
    releaseOrphanedCopy(copy);
}
