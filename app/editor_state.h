#pragma once

#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/undo_store.h"
#include "platform/settings_file.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <array>
#include <memory>
#include <string>

// The editor's state in one record, passed by reference to what needs it: the document,
// the rasters behind the canvas, the painter's state and the preferences.
struct EditorState {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    TableView view = makeTableView();
    PainterState painter;
    Settings settings;
    std::string currentWorkFile;
    bool tableOpen = false;
    // Set by every change of cells and by Undo; cleared by New, a successful load and a
    // successful save. Leaving with it set asks whether to save first.
    bool modified = false;
    EditingState editing;
    // The last colour picked from the canvas or the palette, and the sixteen custom colours
    // of the colour chooser (all black at start, kept for the run, never saved).
    Colour capturedColour = 0;
    std::array<Colour, 16> customColours{};
};
