#include "app/canvas_dialogs.h"

// Stand-ins until the two dialogs are attached: each closes at once without accepting.

bool runTextPropertiesFromCanvas(EditorState&, MessageService&, int, int)
{
    return false;
}

void runFavouriteColoursFromCanvas(EditorState&, MessageService&) {}
