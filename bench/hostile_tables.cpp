/*
 * Makes the hostile inputs for the benchmarks and the work-file writer: picture files written into
 * a given folder, and tables built from templates or from makeLargestTable and then pushed to
 * extremes. writeHostilePictures returns the paths it wrote, and hostileTables builds named tables
 * that refer to those paths, so the pictures must be written before the tables are painted. Each
 * builder starts from a fresh grid, overwrites cell sizes, pictures, line thicknesses or font
 * sizes, and returns the grid by value; the undo store each builder uses is discarded.
 */
#include "bench/hostile_tables.h"

#include "bench/largest_table.h"
#include "document/table_template.h"
#include "document/undo_store.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <fstream>
#include <random>
#include <utility>

namespace {

void writeBytes(const std::filesystem::path& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Appends v as two bytes, low byte first; put32 does the same with four bytes.
void put16(std::vector<char>& b, int v)
{
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}

void put32(std::vector<char>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(char((v >> (8 * i)) & 0xFF));
}

// A 16 x 16 icon of 32-bit pixels with its AND mask: 6 + 16 + 40 + 1024 + 64 bytes.
std::vector<char> iconBytes()
{
    std::vector<char> b;
    put16(b, 0);
    put16(b, 1);
    put16(b, 1);
    b.push_back(16);
    b.push_back(16);
    b.push_back(0);
    b.push_back(0);
    put16(b, 1);
    put16(b, 32);
    put32(b, 40 + 1024 + 64);
    put32(b, 22);
    put32(b, 40);
    put32(b, 16);
    put32(b, 32);
    put16(b, 1);
    put16(b, 32);
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    // The pixel loop writes 256 four-byte values, the 1024 counted above, alternating two colours
    // as a checkerboard by the parity of x + y. The 64 zero bytes that follow complete the stated
    // size.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            put32(b, (x + y) % 2 ? 0xFF2060C0u : 0x80F0A020u);
    b.insert(b.end(), 64, 0);
    return b;
}

TableGrid startTable(const char* templateName)
{
    TableGrid grid;
    UndoStore undo;
    createTable(grid, undo, *templateByName(templateName));
    return grid;
}

TableGrid largestTable()
{
    TableGrid grid;
    UndoStore undo;
    makeLargestTable(grid, undo);
    return grid;
}

// Only cells inside the new size get the new counts; any cell beyond it keeps what the template
// gave it.
void setRowsColumns(TableGrid& grid, int rows, int columns)
{
    grid.rows = std::int16_t(rows);
    grid.columns = std::int16_t(columns);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.tableRows = std::int16_t(rows);
            c.tableColumns = std::int16_t(columns);
        }
}

// Every cell in use a table cell without fill showing the picture, widened to the slot size.
TableGrid pictureTable(const char* templateName, int rows, int columns,
                       const std::filesystem::path& picture, int slotWidth, int slotHeight,
                       int widthStep)
{
    // A null template name means the largest table, which small_picture_101x101 uses for its
    // GridSize square.
    TableGrid grid = templateName ? startTable(templateName) : largestTable();
    setRowsColumns(grid, rows, columns);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            c.backColour = NoFillColour;
            assignText(c.picture, picture.string() + "|16777215");
            // Each cell's width is slotWidth + 2 plus widthStep times its index in row order. For
            // huge_picture_4x4 the cell at (1, 2) is 700 + 2 + 1 * 6 = 708 wide, so with a nonzero
            // step no two cells share a width.
            c.right = c.left + slotWidth + 2 + widthStep * (i * columns + j);
            c.bottom = c.top + slotHeight + 2;
        }
    return grid;
}

TableGrid iconTable(const std::filesystem::path& icon)
{
    // Sixteen table cells, each 4000 by 4000, each showing the icon file.
    TableGrid grid = startTable("h64");
    setRowsColumns(grid, 4, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            assignText(c.icon, icon.string());
            c.right = c.left + 4000;
            c.bottom = c.top + 4000;
        }
    return grid;
}

// Sets the thickness both on the grid and on every cell in use.
void setThickness(TableGrid& grid, int thickness)
{
    grid.lineThickness = thickness;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j)
            grid.at(i, j).lineThickness = std::int16_t(thickness);
}

// Free cells whose two connector lines cross the whole canvas, with the thickest pen.
TableGrid thickLinesTable()
{
    TableGrid grid = largestTable();
    // 32767 is the largest value an int16_t holds, which is the type of each cell's lineThickness.
    setThickness(grid, 32767);
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.vertLineOn = c.horzLineOn = 1;
            c.vertLineX1 = c.vertLineX2 = c.left + 5;
            c.vertLineY1 = 0;
            c.vertLineY2 = 1122;
            c.horzLineY1 = c.horzLineY2 = c.top + 5;
            c.horzLineX1 = 0;
            c.horzLineX2 = 1122;
        }
    return grid;
}

// Free cells whose two connector lines run aslant across the canvas with the thickest pen: no
// line is straight, so none is known at a glance to cover the canvas, and without the free
// cells' boxes (as the cut export paints) nothing else does.
TableGrid thickDiagonalLinesTable()
{
    TableGrid grid = largestTable();
    setThickness(grid, 32767);
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.vertLineOn = c.horzLineOn = 1;
            // Each line runs 600 along its axis and 40 across it, so none is horizontal or
            // vertical.
            c.vertLineX1 = c.left + 5;
            c.vertLineY1 = c.top;
            c.vertLineX2 = c.left + 5 + 40;
            c.vertLineY2 = c.top + 600;
            c.horzLineX1 = c.left;
            c.horzLineY1 = c.top + 5;
            c.horzLineX2 = c.left + 600;
            c.horzLineY2 = c.top + 5 + 40;
        }
    return grid;
}

// Repeats the alphabet: a count of 28 gives a to z followed by "ab".
std::u16string lettersOf(int count)
{
    std::u16string text;
    for (int k = 0; k < count; ++k)
        text += char16_t(u'a' + k % 26);
    return text;
}

// Font sizes cycle through the cells in row order from firstSize up to lastSize and start again.
// With 1 and 3072 the first cell gets 1, the 3072nd gets 3072 and the next gets 1 again; equal
// bounds give every cell the same size.
TableGrid textTable(int alignment, const std::u16string& text, int firstSize, int lastSize)
{
    TableGrid grid = largestTable();
    int size = firstSize;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            c.alignment = std::int16_t(alignment);
            assignText(c.fontName, "DejaVu Sans");
            c.fontSize = std::int16_t(size);
            assignCellText(c, text);
            size = size == lastSize ? firstSize : size + 1;
        }
    return grid;
}

} // namespace

HostilePictures writeHostilePictures(const std::filesystem::path& folder)
{
    HostilePictures p{folder / "small.png", folder / "huge.png", folder / "garbage.bmp",
                      folder / "icon.ico"};
    // A 40 x 20 red picture with a half-transparent blue rectangle painted over its middle.
    QImage small(40, 20, QImage::Format_ARGB32);
    small.fill(QColor(200, 40, 40));
    QPainter(&small).fillRect(10, 5, 20, 10, QColor(0, 0, 255, 128));
    small.save(QString::fromStdString(p.small.string()), "PNG");

    // The painter sits in its own scope, so it has finished before save reads the image.
    QImage huge(5700, 5700, QImage::Format_RGB32);
    huge.fill(QColor(30, 120, 60));
    {
        QPainter painter(&huge);
        painter.fillRect(1000, 1000, 3700, 3700, QColor(230, 200, 40));
        painter.fillRect(2500, 0, 700, 5700, QColor(20, 20, 160));
    }
    huge.save(QString::fromStdString(p.huge.string()), "PNG");

    // 64 MiB of bytes from a Mersenne Twister with the fixed seed 13, so every run writes the same
    // file. Only the first two bytes are set, to the letters a BMP file begins with.
    std::vector<char> garbage(64u << 20);
    std::mt19937 random(13);
    for (char& c : garbage)
        c = char(random());
    garbage[0] = 'B';
    garbage[1] = 'M';
    writeBytes(p.garbage, garbage);
    writeBytes(p.icon, iconBytes());
    return p;
}

std::vector<HostileTable> hostileTables(const HostilePictures& p)
{
    std::vector<HostileTable> tables;
    // The small PNG fills 8192-square slots, the huge PNG fills 700-square slots with stepped
    // widths or one 8192 slot, and the random file fills 30-square slots in a 20 x 20 grid.
    tables.push_back({"small_picture_4x4", pictureTable("h64", 4, 4, p.small, 8192, 8192, 0)});
    tables.push_back({"small_picture_101x101",
                      pictureTable(nullptr, GridSize, GridSize, p.small, 8192, 8192, 0)});
    tables.push_back({"huge_picture_4x4", pictureTable("h64", 4, 4, p.huge, 700, 700, 1)});
    tables.push_back({"huge_picture_one", pictureTable("h64", 1, 1, p.huge, 8192, 8192, 0)});
    tables.push_back({"garbage_20x20", pictureTable("h32", 20, 20, p.garbage, 30, 30, 0)});
    tables.push_back({"icon_4x4", iconTable(p.icon)});
    tables.push_back({"thick_lines", thickLinesTable()});
    // Every cell holds 273 letters, vertically centred, at font size 32767.
    tables.push_back(
        {"vertical_32767", textTable(AlignVerticalCentred, lettersOf(273), 32767, 32767)});
    tables.push_back({"thick_diagonal_lines", thickDiagonalLinesTable()});
    tables.push_back({"font_sizes", textTable(AlignLeft, u"Wg\u4E2D\u05D0", 1, 3072)});
    // The same with every cell wide and tall enough for its text at any of those sizes.
    TableGrid wide = textTable(AlignLeft, u"Wg\u4E2D\u05D0", 1, 3072);
    for (int i = 0; i < wide.rows; ++i)
        for (int j = 0; j < wide.columns; ++j) {
            CellRecord& c = wide.at(i, j);
            c.right = c.left + 20000;
            c.bottom = c.top + 5000;
        }
    // The grid is moved into the list, since it is not used again.
    tables.push_back({"font_sizes_wide", std::move(wide)});
    return tables;
}
