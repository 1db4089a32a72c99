#include "document/undo_store.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

std::size_t cellsInUse(const TableGrid& grid)
{
    return static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns);
}

std::size_t gridIndex(int row, int column)
{
    return static_cast<std::size_t>(row) * GridSize + static_cast<std::size_t>(column);
}

const UndoStore::Level* latestLevel(const UndoStore& store, std::size_t count)
{
    if (store.lastWritten < 0)
        return nullptr;
    const UndoStore::Level& level = store.levels[static_cast<std::size_t>(store.lastWritten)];
    return level.size() == count ? &level : nullptr;
}

// The record for a cell: one already held when equal, so that unchanged cells cost nothing.
std::shared_ptr<const CellRecord> shared(const CellRecord& cell, const UndoStore::Level* latest,
                                         const UndoStore::Level* base, std::size_t k)
{
    if (latest && *(*latest)[k] == cell)
        return (*latest)[k];
    if (base && *(*base)[k] == cell)
        return (*base)[k];
    return std::make_shared<const CellRecord>(cell);
}

// Writes a level back into the grid. Cells whose record is the very one the grid was captured
// with are left alone; the grid then matches the level, which becomes the base.
void restore(UndoStore& store, TableGrid& grid, const UndoStore::Level& level,
             const UndoStore::Level& now)
{
    std::size_t k = 0;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j, ++k)
            if (level[k] != now[k])
                grid.cells[gridIndex(i, j)] = *level[k];
    store.base = level;
    grid.touched.nextRound();
}

// Makes room for one more snapshot: once the store is full, the oldest one goes.
void makeRoom(UndoStore& store)
{
    if (store.position < UndoCapacity)
        return;
    std::rotate(store.levels.begin(), store.levels.begin() + 1,
                store.levels.begin() + UndoCapacity);
    UndoStore::Level().swap(store.levels[UndoCapacity - 1]);
    --store.position;
    if (store.lastWritten >= 0)
        --store.lastWritten;
}

void push(UndoStore& store, UndoStore::Level level)
{
    makeRoom(store);
    store.levels[static_cast<std::size_t>(store.position)] = std::move(level);
    store.lastWritten = store.position;
    ++store.position;
}

} // namespace

void resetUndoStore(UndoStore& store)
{
    for (auto& level : store.levels)
        UndoStore::Level().swap(level);
    store.position = 0;
    store.lastWritten = -1;
    std::vector<UndoStore::Level>().swap(store.redoLevels);
    UndoStore::Level().swap(store.base);
}

UndoStore::Level captureCells(UndoStore& store, const TableGrid& grid)
{
    const std::size_t count = cellsInUse(grid);
    const UndoStore::Level* latest = latestLevel(store, count);
    UndoStore::Level level;
    if (store.base.size() == count) {
        // Only cells handed out for writing since the base was taken can differ from it;
        // the words of the touch marks are walked, not every cell.
        level = store.base;
        const CellTouches& t = grid.touched;
        const std::size_t columns = static_cast<std::size_t>(grid.columns);
        for (std::size_t w = 0; w < CellTouches::Words; ++w) {
            std::uint64_t word = t.bits[w] | t.before[w];
            while (word != 0) {
                const std::size_t index = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
                word &= word - 1;
                const std::size_t row = index / GridSize;
                const std::size_t column = index % GridSize;
                if (row >= static_cast<std::size_t>(grid.rows) || column >= columns)
                    continue;
                const std::size_t k = row * columns + column;
                level[k] = shared(grid.cells[index], latest, &store.base, k);
            }
        }
        return level;
    }
    level.resize(count);
    std::size_t k = 0;
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j, ++k)
            level[k] = shared(grid.at(i, j), latest, nullptr, k);
    store.base = level;
    return level;
}

void takeSnapshot(UndoStore& store, TableGrid& grid)
{
    if (store.onSnapshot)
        store.onSnapshot();
    UndoStore::Level level = captureCells(store, grid);
    store.base = level;
    push(store, std::move(level));
    // The grid now matches the base; from here on only the cells handed out again (and those
    // of the round that just ended) can differ from it.
    grid.touched.nextRound();
    std::vector<UndoStore::Level>().swap(store.redoLevels);
}

bool canUndo(const UndoStore& store, const TableGrid& grid)
{
    return store.position > 0 &&
           store.levels[static_cast<std::size_t>(store.position - 1)].size() == cellsInUse(grid);
}

bool canRedo(const UndoStore& store)
{
    return !store.redoLevels.empty();
}

void undoLast(UndoStore& store, TableGrid& grid)
{
    if (store.busy != 1 || !canUndo(store, grid))
        return;
    store.busy = 2;
    UndoStore::Level now = captureCells(store, grid);
    --store.position;
    const UndoStore::Level& level = store.levels[static_cast<std::size_t>(store.position)];
    restore(store, grid, level, now);
    store.redoLevels.push_back(std::move(now));
    store.busy = 1;
}

void redoLast(UndoStore& store, TableGrid& grid)
{
    if (store.busy != 1 || store.redoLevels.empty() ||
        store.redoLevels.back().size() != cellsInUse(grid)) {
        return;
    }
    store.busy = 2;
    UndoStore::Level level = std::move(store.redoLevels.back());
    store.redoLevels.pop_back();
    UndoStore::Level now = captureCells(store, grid);
    restore(store, grid, level, now);
    push(store, std::move(now));
    store.busy = 1;
}
