/*
 * Builds new tables from the fixed New-menu templates and gives cells their default values. A
 * template is found by command id or by a name such as "h16". createTable clears the grid and the
 * undo store, sets the table-level values, then writes a free cell to each used position. Each
 * cell copies those values through copyTableValues, so the grid's values must be set before any
 * cell is made.
 */
#include "document/table_template.h"

#include "document/table_grid.h"
#include "document/undo_store.h"

#include <string>

std::optional<TableTemplate> templateForCommand(int commandId)
{
    for (const auto& t : TableTemplates)
        if (t.commandId == commandId)
            return t;
    return std::nullopt;
}

std::optional<TableTemplate> templateByName(std::string_view name)
{
    // A name is the letter h or v followed by the size exactly as std::to_string writes it. So
    // "v24" finds the 44 x 31 template, while "v024" and "h" find nothing.
    if (name.size() < 2 || (name[0] != 'h' && name[0] != 'v'))
        return std::nullopt;
    const bool vertical = name[0] == 'v';
    const std::string_view size = name.substr(1);
    for (const auto& t : TableTemplates) {
        if (t.vertical == vertical && size == std::to_string(t.cellSize))
            return t;
    }
    return std::nullopt;
}

void resetCellContent(CellRecord& cell, const TableGrid& grid, bool withThickness)
{
    cell.backColour = White;
    cell.textColour = Black;
    assignText(cell.fontName, "Times New Roman");
    cell.fontSize = 10;
    cell.bold = cell.italic = cell.underline = cell.strikeout = cell.leading = 0;
    assignCellText(cell, u"");
    assignText(cell.picture, "");
    assignText(cell.icon, "");
    cell.alignment = AlignLeft;
    cell.numberFormat = 6;
    cell.numericText = 0;
    if (withThickness)
        cell.lineThickness = static_cast<std::int16_t>(grid.lineThickness);
}

CellRecord freeCell(const TableGrid& grid, int row, int column)
{
    CellRecord cell;
    // The geometry leaves out the separation: column 3 with width 24 gives left 2 + 72 = 74 and
    // right 98.
    cell.left = TableOrigin + column * grid.cellWidth;
    cell.top = TableOrigin + row * grid.cellHeight;
    cell.right = TableOrigin + (column + 1) * grid.cellWidth;
    cell.bottom = TableOrigin + (row + 1) * grid.cellHeight;
    cell.column = static_cast<std::int16_t>(column);
    cell.row = static_cast<std::int16_t>(row);
    cell.backColour = White;
    cell.textColour = Black;
    assignText(cell.fontName, "Times New Roman");
    cell.fontSize = 10;
    cell.alignment = AlignLeft;
    cell.numberFormat = 6;
    copyTableValues(grid, cell);
    return cell;
}

void copyTableValues(const TableGrid& grid, CellRecord& cell)
{
    cell.tableColumns = grid.columns;
    cell.tableRows = grid.rows;
    cell.lineThickness = static_cast<std::int16_t>(grid.lineThickness);
    cell.lineColour = grid.lineColour;
    cell.cellWidth = grid.cellWidth;
    cell.cellHeight = grid.cellHeight;
    cell.separation = grid.separation;
    cell.paperColour = grid.paperColour;
}

void createTable(TableGrid& grid, UndoStore& undo, const TableTemplate& t)
{
    clearGrid(grid);
    resetUndoStore(undo);
    grid.cellWidth = grid.cellHeight = t.cellSize;
    grid.separation = 1;
    grid.lineThickness = 1;
    grid.rows = t.rows;
    grid.columns = t.columns;
    grid.lineColour = Silver;
    grid.paperColour = White;

    // Runs only after the table values are set, because freeCell reads the width and height and
    // copies rows, columns and colours into each cell.
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j)
            grid.at(i, j) = freeCell(grid, i, j);
}
