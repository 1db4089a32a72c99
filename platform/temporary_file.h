#pragma once

#include <string>

// The new file that replaces a target once it is complete. It lives in the target's folder,
// so that the final rename stays on one file system.
//
// Where the file system allows it (Linux O_TMPFILE), the file has no name at all until it is
// complete: a process killed in the middle of a write, even with SIGKILL, leaves nothing
// behind. Elsewhere it gets a short hidden name from the start. While it has a name, SIGINT,
// SIGTERM and SIGHUP remove it before the process ends.
enum class TemporaryNaming { NamelessWhereAllowed, NamedFromStart };

struct TemporaryFile {
    int fd = -1;
    std::string path; // its name, empty while it has none
    int cleanupHandle = -1;
};

// Opens a new, empty file for writing beside target. 0, or the errno of the failure.
int openTemporary(const std::string& target, TemporaryNaming naming, TemporaryFile& file);

// Gives the complete file its hidden name if it has none yet (the descriptor must still be
// open). 0, or the errno of the failure.
int nameTemporary(TemporaryFile& file, const std::string& target);

// Renames the named file over target. 0, or the errno of the failure.
int moveTemporaryOver(TemporaryFile& file, const std::string& target);

// Removes the file's name, if it still has one, and forgets it. The descriptor is not
// touched.
void discardTemporary(TemporaryFile& file);
