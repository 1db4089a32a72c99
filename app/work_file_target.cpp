/*
 * Decides whether a work file may be written over a path. workFileTargetRefusal checks in order:
 * nothing there, the same file as the source, not a regular file, then mayReplaceWithWorkFile.
 * That function accepts a work-file name, or else runs the loader's checks silently in both
 * formats.
 */
#include "app/work_file_target.h"

#include "app/export_commands.h"
#include "app/unshown_messages.h"
#include "app/work_file_commands.h"
#include "document/cell_record.h"
#include "i18n/file_target_texts.h"
#include "platform/message_service.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool loaderAccepts(const std::string& path)
{
    // The loader's checks are asked for a verdict only: their messages are not for the user.
    UnshownMessages silent(MessageAnswer::No);
    CellRecord first;
    // The current format is tried first; the previous one is tried only when the current one
    // refuses.
    return checkWorkFile(path, false, first, silent) != 0 ||
           checkWorkFile(path, true, first, silent) != 0;
}

} // namespace

bool mayReplaceWithWorkFile(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so only a path with nothing at it, not even a dangling link,
    // counts as free. Any other lstat failure falls through to the name and loader checks.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return true;
    return isWorkFileName(path) || loaderAccepts(path);
}

std::string workFileTargetRefusal(const std::string& target, const std::string& source)
{
    struct stat there {};
    if (::stat(target.c_str(), &there) != 0)
        return {};
    struct stat read {};
    // Equal device and inode mean the same file even under another name or through a link, so the
    // source is caught however it is reached.
    if (!source.empty() && ::stat(source.c_str(), &read) == 0 && read.st_dev == there.st_dev &&
        read.st_ino == there.st_ino)
        return fileTargetText(FileTargetText::SameAsSource, target);
    if (!S_ISREG(there.st_mode))
        return fileTargetText(FileTargetText::NotWritten, target) + "\r\n" +
               fileTargetText(FileTargetText::NotRegularFile, target);
    if (!mayReplaceWithWorkFile(target))
        return fileTargetText(FileTargetText::NotAWorkFile, target);
    return {};
}
