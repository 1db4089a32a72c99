#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The outcome of a file write: errorNumber is the errno of the step that failed (0 on
// success) and description the system's text for it.
struct FileWriteResult {
    int errorNumber = 0;
    std::string description;
    // Something other than a regular file or a link to one holds the path (a device, a FIFO,
    // a socket, a folder); nothing was written.
    bool notRegularFile = false;

    bool ok() const { return errorNumber == 0; }
};

using FileByteSink = std::function<void(std::span<const std::uint8_t>)>;
using FileByteProducer = std::function<void(const FileByteSink&)>;

// Replaces the file at path as a whole or not at all. The bytes go to a new file in the
// same folder through one buffer, are forced to disk, and the new file is renamed over the
// target. On any failure the previous file is untouched and the new one is removed; the new
// file has no name until it is complete where the file system allows (see TemporaryFile),
// so that not even a killed process leaves it behind. The replacement keeps the replaced
// file's mode, and its owner and group where the writer may give them (root always, a
// member of the file's group the group). The
// target's own permission bits do not stop the replacement (saving over a read-only file
// clears its read-only state); the folder must be writable. A symbolic link to a regular
// file is followed, so the file it names is replaced and the link stays. Anything else
// already at the path is never replaced: a folder fails with EISDIR, a device, FIFO or
// socket (or a link to one) with EEXIST, a dangling link with ENOENT and a loop of links
// with ELOOP. The temporary name is short, so every name the file system accepts can be
// written.
//
// FileSync::ToDisk forces the new file to disk before the rename and the folder after it, so
// that even a power cut leaves the old file or the new one. Pictures can take
// FileSync::Deferred: they are made again from the work file in a moment, and waiting for
// the disk costs a script that exports many of them more than the exports themselves. The
// replacement is still whole-or-nothing for every program that reads the file meanwhile.
enum class FileSync { ToDisk, Deferred };

FileWriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                    FileSync sync = FileSync::ToDisk);

// The same, with the bytes handed to the sink by produce, piece by piece, so that large
// files need no buffer of their own. Pieces handed after a failure are ignored.
FileWriteResult writeFileAtomically(const std::string& path, const FileByteProducer& produce,
                                    FileSync sync = FileSync::ToDisk);
