#pragma once

class MessageService;
struct EditorState;

// Our own commands: "Make box" on the Table menu and "Connect boxes" on the Organization
// chart menu.
constexpr int MakeBoxItem = 3314;
constexpr int ConnectBoxesItem = 3315;

// Runs one of the two on the open table; a refusal is shown through the message service and
// leaves the table as it was. True when the table must be repainted afterwards.
bool runBoxCommand(EditorState& state, MessageService& messages, int commandId);
