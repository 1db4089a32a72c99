#pragma once

#include <string>
#include <vector>

struct CommandTable;

// The work file of a painting command, loaded on a thread of its own while Qt's GUI starts
// on the main one: the two take about as long each, and on a machine with a core to spare
// the command then waits for the longer instead of for both. Only the load is done ahead;
// its messages are not: a file that does not load is loaded again in the usual way, which
// tells the user why in their language.
void loadAhead(CommandTable& table, const std::string& path, bool previous);

// True when the file was loaded ahead into the table without a fault (waiting for the load
// to finish); false when nothing was loaded ahead for this file in this format, or it did not
// load, and the table is as it was.
bool takeLoadedAhead(CommandTable& table, const std::string& path, bool previous);

// Loads ahead the one work file of a command that exports or renders one table, when the
// command line names one; nothing for any other command.
void loadAheadForCommand(const std::vector<std::string>& arguments);
