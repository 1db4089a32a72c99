#include "document/table_grid.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <new>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<CellRecord> && std::is_aggregate_v<CellRecord>,
              "memory of zero bytes must hold empty cells");

namespace {
constexpr std::size_t LargePageBytes = std::size_t(2) << 20;

std::unique_ptr<CellRecord[], GridCells::Free> allocateZeroed()
{
    // An aggregate that is trivially copyable begins its life in memory calloc returns,
    // every field zero: exactly CellRecord{}. The block is a large page longer than the
    // cells, which start at its first large-page boundary; the part before it is never
    // touched and costs only address space.
    std::size_t bytes = GridCells::Count * sizeof(CellRecord) + LargePageBytes;
    void* block = std::calloc(bytes, 1);
    if (block == nullptr)
        throw std::bad_alloc();
    void* cells = block;
    if (std::align(LargePageBytes, GridCells::Count * sizeof(CellRecord), cells, bytes) ==
        nullptr) {
        std::free(block);
        throw std::bad_alloc();
    }
    return std::unique_ptr<CellRecord[], GridCells::Free>(static_cast<CellRecord*>(cells),
                                                          GridCells::Free{block});
}
} // namespace

void GridCells::Free::operator()(CellRecord*) const noexcept
{
    std::free(block);
}

GridCells::GridCells() : cells_(allocateZeroed()) {}

GridCells::GridCells(const GridCells& other) : cells_(allocateZeroed())
{
    std::copy(other.begin(), other.end(), begin());
}

// A moved-from grid keeps a full set of empty cells, so that it is still a grid.
GridCells::GridCells(GridCells&& other) : GridCells()
{
    cells_.swap(other.cells_);
}

GridCells& GridCells::operator=(const GridCells& other)
{
    if (this != &other)
        std::copy(other.begin(), other.end(), begin());
    return *this;
}

GridCells& GridCells::operator=(GridCells&& other) noexcept
{
    cells_.swap(other.cells_);
    return *this;
}

bool GridCells::operator==(const GridCells& other) const
{
    return std::equal(begin(), end(), other.begin());
}

namespace {
std::size_t indexOf(int row, int column)
{
    assert(insideGrid(row, column));
    row = std::clamp(row, 0, GridSize - 1);
    column = std::clamp(column, 0, GridSize - 1);
    return static_cast<std::size_t>(row) * GridSize + static_cast<std::size_t>(column);
}
} // namespace

CellRecord& TableGrid::at(int row, int column)
{
    const std::size_t index = indexOf(row, column);
    touched.mark(index);
    return cells[index];
}

const CellRecord& TableGrid::at(int row, int column) const
{
    return cells[indexOf(row, column)];
}

CellRecord* TableGrid::find(int row, int column)
{
    if (!insideGrid(row, column))
        return nullptr;
    const std::size_t index = indexOf(row, column);
    touched.mark(index);
    return &cells[index];
}

const CellRecord* TableGrid::find(int row, int column) const
{
    return insideGrid(row, column) ? &cells[indexOf(row, column)] : nullptr;
}

void clearGrid(TableGrid& grid)
{
    std::fill(grid.cells.begin(), grid.cells.end(), CellRecord{});
    grid.touched.bits.fill(~std::uint64_t{0});
    grid.rows = grid.columns = 0;
    grid.cellWidth = grid.cellHeight = grid.separation = 0;
    grid.lineThickness = 0;
    grid.lineColour = grid.paperColour = 0;
}
