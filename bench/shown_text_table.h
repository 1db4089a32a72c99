#pragma once

#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "ui/canvas_widget.h"

// The shown editor with the Horizontal 16 pixels table (46 x 65), "ab cd" in every cell (the
// table of repaint/h16_text, to compare with it), painted once. sizeToHint gives the window
// its size hint before it is shown, for benches of the resizable window.
struct ShownTextTable {
    EditorState state;
    SilentMessages messages;
    MainWindow window{state, messages};

    explicit ShownTextTable(bool sizeToHint = false)
    {
        initialiseMainWindow(window, {});
        runCommand(window, 3302);
        for (int i = 0; i < state.grid->rows; ++i)
            for (int j = 0; j < state.grid->columns; ++j) {
                CellRecord& c = state.grid->at(i, j);
                c.inTable = 1;
                c.alignment = AlignLeft;
                assignCellText(c, u"ab cd");
            }
        if (sizeToHint)
            window.resize(window.sizeHint());
        window.show();
        runCommand(window, 1050); // Select all twice: a full repaint with every cell's text
        runCommand(window, 1050);
        window.canvas->repaint();
    }
};
