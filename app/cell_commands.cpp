#include "app/cell_commands.h"

#include "app/editor_state.h"

bool runCellCommand(EditorState&, MessageService&, int commandId)
{
    // The cell commands are not built yet: every one of them leaves the table as it is.
    const bool copyConfigurator = (commandId >= 1070 && commandId <= 1085) || commandId == 1110;
    return !copyConfigurator;
}
