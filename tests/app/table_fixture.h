#pragma once

#include "app/console_messages.h"
#include "app/work_file_commands.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <memory>
#include <string>

// Writes a work file of a template with the cells in the given rows turned into table cells
// filled with colour, so that its cut export shows something.
inline void writeColouredTable(const std::string& path, const char* templateName, int rows,
                               Colour colour)
{
    auto grid = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*grid, undo, *templateByName(templateName));
    for (int r = 0; r < std::min<int>(rows, grid->rows); ++r)
        for (int c = 0; c < grid->columns; ++c) {
            grid->at(r, c).inTable = 1;
            grid->at(r, c).backColour = colour;
        }
    ConsoleMessageService messages(stderr);
    saveWorkFile(path, *grid, messages);
}
