#pragma once

struct TableGrid;

// The record changes the editing commands make to turn cells into one box, shared by every
// operation that builds boxes without going through the marking (the chart import, Make
// box), so that such a box is edited like one made by hand.

// Create table on a block: every cell becomes a table cell with the content it has.
void makeTableCells(TableGrid& grid, int row, int column, int rows, int columns);

// "Merge Cells Horizontal" of count cells from (row, column), and "Vertical Merge Cells" of
// count cells down from it: the first cell takes the far edge and the default content.
void mergeCellsAcross(TableGrid& grid, int row, int column, int count);
void mergeCellsDown(TableGrid& grid, int row, int column, int count);

// A block made into one box as by hand: Create table, the merge across of each row, then
// the merge down of the row masters. Its master is the top-left cell.
void mergedBlock(TableGrid& grid, int row, int column, int rows, int columns);
