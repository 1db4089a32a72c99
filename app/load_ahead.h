#pragma once

#include <functional>
#include <string>
#include <vector>

struct CommandTable;

// The work file of a painting command, loaded on a thread of its own while Qt's GUI starts
// on the main one: the two take about as long each, and on a machine with a core to spare
// the command then waits for the longer instead of for both. Only the load is done ahead;
// its messages are not: a file that does not load is loaded again in the usual way, which
// tells the user why in their language. first, when given, is done on the thread before the
// load. False when no thread was started.
bool loadAhead(CommandTable& table, const std::string& path, bool previous,
               const std::function<void()>& first = {});

// True when the file was loaded ahead into the table without a fault (waiting for the load
// to finish); false when nothing was loaded ahead for this file in this format, or it did not
// load, and the table is as it was.
bool takeLoadedAhead(CommandTable& table, const std::string& path, bool previous);

// Loads ahead the one work file of a command that exports or renders one table, when the
// command line names one, after doing first on the same thread; nothing for any other
// command. False when no thread was started (first is then not done).
bool loadAheadForCommand(const std::vector<std::string>& arguments,
                         const std::function<void()>& first = {});
