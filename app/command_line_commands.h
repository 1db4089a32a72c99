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
// cuadrivista --export-list WORKFILE OUT.csv: the chart's boxes and lines as a list the
// import reads. Ambiguous joins go to err and the list is still written.
int commandExportList(const CommandContext& context);
// cuadrivista --update-chart LIST WORKFILE [--dry-run] [--force]: the chart laid out again
// from the list, each person's box keeping its look; the change report goes to out.
int commandUpdateChart(const CommandContext& context);
