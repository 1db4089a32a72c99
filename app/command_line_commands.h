#pragma once

struct CommandContext;

// The commands of the command table (app/command_line.cpp), each given the arguments after
// its option; they give the process's exit code.
int commandNew(const CommandContext& context);
int commandConvert(const CommandContext& context);
int commandInfo(const CommandContext& context);
int commandExportCut(const CommandContext& context);
int commandRender(const CommandContext& context);
int commandExportMany(const CommandContext& context);
int commandImportChart(const CommandContext& context);
