#pragma once

#include <string>

// Whether a work file may be written over what is at path: true when nothing is there, when
// the name ends in ".qvtb" (in any case; a damaged table may be replaced), or when the file
// is one the loader would accept, in the current or the previous format. Anything else (a
// picture, a text, a list, a folder) holds something that is not a table, and writing a
// table over it would lose it. Reads the file when it has to; shows nothing.
bool mayReplaceWithWorkFile(const std::string& path);

// Why a command must not write a work file to target, as the message to print; empty when
// it may. The file the command reads (source, empty when none) is never written over, nor a
// regular file mayReplaceWithWorkFile refuses; something that is not a regular file is
// named as such. A path nothing can be learned about is left to the writer to report.
std::string workFileTargetRefusal(const std::string& target, const std::string& source);
