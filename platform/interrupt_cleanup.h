#pragma once

#include <string>

// Files that must not outlive an interrupted write. While a path is remembered, ending the
// process with SIGINT, SIGTERM or SIGHUP first removes it and then ends the process as the
// signal would have (same exit status). A signal the program already handles or ignores is
// left alone.

// Remembers path; gives the handle to forget it by, or -1 when too many writes are under way
// at once (the path is then simply not removed).
int rememberUntilWritten(const std::string& path);
void forgetWritten(int handle);
