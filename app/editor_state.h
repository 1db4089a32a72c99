#pragma once

#include "document/box_selection.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/text_props_state.h"
#include "document/undo_store.h"
#include "platform/settings_file.h"
#include "render/table_painter.h"
#include "render/table_view.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The editor's state in one record, passed by reference to what needs it: the document,
// the rasters behind the canvas, the painter's state and the preferences.
struct EditorState {
    std::unique_ptr<TableGrid> grid = std::make_unique<TableGrid>();
    UndoStore undo;
    TableView view = makeTableView();
    PainterState painter;
    Settings settings;
    // The buffer of the work-file choosers, as the file commands leave it.
    std::string currentWorkFile;
    // The file the open table was read from or last saved to: what Save writes, the title
    // names and a recovery copy belongs to. Empty for a new or imported table.
    std::string openFile;
    bool tableOpen = false;
    // Set by every change of cells and by Undo; cleared by New, a successful load and a
    // successful save. Leaving with it set asks whether to save first.
    bool modified = false;
    EditingState editing;
    // The boxes chosen with Ctrl+click, in order, for Connect boxes.
    BoxSelection boxSelection;
    // The last colour picked from the canvas or the palette, and the sixteen custom colours
    // of the colour chooser (all black at start, kept for the run, never saved).
    Colour capturedColour = 0;
    std::array<Colour, 16> customColours{};

    // The tools of the two mouse buttons: left 1 cell selector, 2 edit text and colours,
    // 3 insert image, 4 insert icon; right 1 capture colour, 2 favourite colours.
    int leftTool = 1;
    int rightTool = 1;
    bool authorOpen = false;
    // The keyboard cursor: the master cell of the box Tab reached last, none until then.
    std::optional<std::pair<int, int>> focusedBox;
    // The executable's folder and the start folder of the file dialogs, both with a
    // trailing '/'; lastFolder is empty after a cancelled dialog.
    std::string programFolder;
    std::string lastFolder;
    // The proposals of the export choosers: the last picture path (shared with the picture
    // chooser) and the last JPEG export.
    std::string lastPicturePath;
    std::string lastJpegExport;
    // The proposal of the icon chooser: the last icon chosen, empty after a cancel.
    std::string lastIconPath;
    // What the text properties dialog edits; the canvas loads a cell into it at each opening.
    TextPropsState textProps;
    // Set while the text properties or the favourite colours dialog opened from the canvas
    // is open, so that a second click does not open a second copy.
    bool propertiesOpen = false;
    bool favouritesOpen = false;
    // The fourteen flags of the character-set menu, at most one set; they decide its check
    // marks while settings.charsetCode decides the fonts.
    std::array<int, 14> charsetFlags{};
    // The vertical ruler as drawn, and the part of it the control shows at the view offset;
    // the horizontal ruler keeps its picture in its control.
    Raster verticalRulerBitmap;
    Raster verticalRulerBuffer;
    Raster horizontalRuler;
};
