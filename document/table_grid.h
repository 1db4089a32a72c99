#pragma once

#include "document/cell_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

constexpr int GridSize = 101;  // rows and columns 0..100
constexpr int TableOrigin = 2; // x and y origin of the cell geometry

inline bool insideGrid(int row, int column)
{
    return row >= 0 && row < GridSize && column >= 0 && column < GridSize;
}

// The 101 x 101 cells, row by row. Their memory comes from calloc, which for a block this
// large is fresh zero pages from the system, mapped only when first touched; an empty
// CellRecord is all zero bits, so a new grid costs nothing until cells are written, and a
// table pays for the pages of the cells it uses instead of 13.7 MB written at once.
// The cells start on a 2 MB boundary, so that where the system backs memory with large
// pages, a table's cells come in a few large pages rather than a thousand small ones.
// The number of cells never changes.
class GridCells {
  public:
    static constexpr std::size_t Count = static_cast<std::size_t>(GridSize) * GridSize;
    // Frees the block calloc returned, of which the cells are the aligned part.
    struct Free {
        void* block = nullptr;
        void operator()(CellRecord* p) const noexcept;
    };

    GridCells();
    GridCells(const GridCells& other);
    GridCells(GridCells&& other);
    GridCells& operator=(const GridCells& other);
    GridCells& operator=(GridCells&& other) noexcept;
    ~GridCells() = default;

    CellRecord* data() { return cells_.get(); }
    const CellRecord* data() const { return cells_.get(); }
    static constexpr std::size_t size() { return Count; }
    CellRecord* begin() { return data(); }
    CellRecord* end() { return data() + Count; }
    const CellRecord* begin() const { return data(); }
    const CellRecord* end() const { return data() + Count; }
    CellRecord& operator[](std::size_t index) { return cells_[index]; }
    const CellRecord& operator[](std::size_t index) const { return cells_[index]; }

    bool operator==(const GridCells& other) const;

  private:
    std::unique_ptr<CellRecord[], Free> cells_;
};

// The cells handed out for writing (through the non-const at() and find()), so that a
// snapshot need only look at those. Each snapshot starts a new round; the round before it is
// kept and still looked at by the next snapshot, so that a cell a command took before its
// snapshot and writes after it is still seen (the commands take their snapshot first).
struct CellTouches {
    static constexpr std::size_t Words = (GridCells::Count + 63) / 64;
    std::array<std::uint64_t, Words> bits{};
    std::array<std::uint64_t, Words> before{};

    void mark(std::size_t index) { bits[index / 64] |= std::uint64_t{1} << (index % 64); }
    bool marked(std::size_t index) const
    {
        return ((bits[index / 64] | before[index / 64]) >> (index % 64)) & 1u;
    }
    // A snapshot was taken: what was marked becomes the round before.
    void nextRound()
    {
        before = bits;
        bits.fill(0);
    }
    void clear()
    {
        bits.fill(0);
        before.fill(0);
    }
};

// The open document: 101 x 101 records of which rows x columns are in use, and the values
// that belong to the whole table (every cell in use carries a copy of them).
struct TableGrid {
    GridCells cells;
    CellTouches touched;
    std::int16_t rows = 0;
    std::int16_t columns = 0;
    std::int16_t cellWidth = 0;
    std::int16_t cellHeight = 0;
    std::int16_t separation = 0;
    std::int32_t lineThickness = 0;
    Colour lineColour = 0;
    Colour paperColour = 0;

    // Indices outside 0..100 never reach memory outside the grid: they are a programming
    // error, caught in debug builds and clamped to the border in release builds. Code that
    // handles numbers from outside (files, clicks) uses find() instead.
    CellRecord& at(int row, int column);
    const CellRecord& at(int row, int column) const;
    CellRecord* find(int row, int column);
    const CellRecord* find(int row, int column) const;
};

// Discards every record and the table-level values, leaving an empty grid.
void clearGrid(TableGrid& grid);
