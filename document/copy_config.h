#pragma once

#include "document/editing_state.h"

#include <optional>

struct CellRecord;

// The copy configurator's menu items: "Select all fields", "Deselect all fields", and one
// item per switch.
constexpr int SelectAllFieldsCommand = 1070;
constexpr int DeselectAllFieldsCommand = 1071;

// The switch an item toggles (1072..1085 and 1110), or none.
std::optional<CopySwitch> copySwitchForCommand(int commandId);
int commandForCopySwitch(CopySwitch which);

bool copySwitchOn(const CopyConfig& config, CopySwitch which);

// Runs one copy configurator command; false when the id is not one of them. "Select all
// fields" and "Deselect all fields" leave the icon switch alone: it changes only through
// its own item.
bool applyCopyConfigCommand(CopyConfig& config, int commandId);

// Copies into target the fields of source that the switches choose, and always the line
// thickness and line colour. Text fields are copied up to and including their terminator.
// Geometry, indices, merge and state flags and the connector lines are never copied.
void pasteFields(CellRecord& target, const CellRecord& source, const CopyConfig& config);
