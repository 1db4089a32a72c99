#pragma once

#include "platform/message_service.h"

#include <string>

// Whether files of an extension open with some program, and registering this program for
// them. The desktop's own records are used: the shared MIME database names the type of the
// files, mimeapps.list and the desktop entries name the program that opens that type.

// The command (the Exec value of the desktop entry) of the program that opens files with
// this extension (given with its dot, ".qvtb"); empty when the files have no type or the
// type no program. Any program counts, not only this one.
std::string associationCommand(const std::string& extension);

// Registers the running program, for the current user, as the one that opens files with
// this extension (given without a dot): a MIME package for the type, a desktop entry, the
// program icon and the default in mimeapps.list, then refreshes the desktop's caches. The
// program has one icon, so iconIndex selects nothing here. An extension with a dot is a
// programming error and is shown as one. Other failures are silent: the next start finds
// no association and asks again.
void registerAssociation(const std::string& extension, int iconIndex, MessageService& messages);

// Copies the program icon from sourceFolder/app-N.png into the hicolor theme under dataHome
// at every size N the theme uses for applications, skipping sizes the folder lacks.
// sourceFolder may be a Qt resource folder (":/icons").
void installApplicationIcons(const std::string& sourceFolder, const std::string& dataHome);

// The full path of the running executable, symbolic links resolved; empty if unknown.
std::string runningProgramPath();
