#pragma once

#include <filesystem>

struct TableGrid;
struct UndoStore;

// The tables the start-up benchmark exports, built with the program's own table code.

// The template Horizontal 16 pixels (46 x 65 cells), every cell a table cell with text.
void makeFullTextTable(TableGrid& grid, UndoStore& undo);

// An organisation chart of 31 boxes on the template Horizontal 24 pixels: a director, five
// departments and five people in each, boxes four cells wide, joined by connector lines.
void makeChart(TableGrid& grid, UndoStore& undo);

// Writes the table one of the makers above builds as a work file.
void writeTableFile(const std::filesystem::path& path, void (*make)(TableGrid&, UndoStore&));
