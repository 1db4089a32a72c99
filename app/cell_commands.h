#pragma once

class MessageService;
struct EditorState;

// Runs one command of the Edit, Table and Organization chart menus or of the copy
// configurator on the open table: 1010, 1011, 1012 (merge across, merge down, cancel),
// 1020, 1021, 1025, 1050, 1051 (copy, paste, clear, select all, undo), 1070..1085 and 1110
// (copy configurator), 3300, 3301 (create table, create line). Refusals are shown through
// the message service. Returns true when the table must be repainted afterwards (every
// command but those of the copy configurator); the caller repaints.
bool runCellCommand(EditorState& state, MessageService& messages, int commandId);
