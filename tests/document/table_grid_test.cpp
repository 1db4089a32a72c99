#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "document/work_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

bool allEmpty(const GridCells& cells)
{
    return std::all_of(cells.begin(), cells.end(),
                       [](const CellRecord& c) { return c == CellRecord{}; });
}

TEST(GridCells, a_new_grid_holds_101_by_101_empty_cells)
{
    const auto grid = std::make_unique<TableGrid>();
    EXPECT_EQ(grid->cells.size(), 101u * 101u);
    EXPECT_TRUE(allEmpty(grid->cells));
    EXPECT_EQ(&grid->at(100, 100) - &grid->at(0, 0), 101 * 101 - 1);
}

TEST(GridCells, copies_are_independent_and_moves_leave_a_usable_empty_grid)
{
    GridCells cells;
    cells[5].text[0] = u'x';
    cells[10200].row = 100;

    GridCells copy = cells;
    EXPECT_TRUE(copy == cells);
    copy[5].text[0] = u'y';
    EXPECT_EQ(cells[5].text[0], u'x');
    EXPECT_FALSE(copy == cells);

    copy = cells;
    EXPECT_TRUE(copy == cells);
    copy = copy; // assigning a grid to itself keeps it
    EXPECT_TRUE(copy == cells);

    GridCells moved = std::move(copy);
    EXPECT_TRUE(moved == cells);
    EXPECT_EQ(copy.size(), 101u * 101u); // NOLINT: the moved-from grid is still whole
    EXPECT_TRUE(allEmpty(copy));
    copy[0].row = 3;

    GridCells assigned;
    assigned = std::move(moved);
    EXPECT_TRUE(assigned == cells);

    // Every grid, however made, keeps its cells on a large page's boundary (and frees the
    // block they lie in: the sanitizer run would report a wrong pointer freed).
    for (const GridCells* grid : {&cells, &copy, &moved, &assigned}) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grid->data()) % (std::uintptr_t(2) << 20), 0u);
    }
}

// A grid made for one load may skip emptying the cells the file leaves out; the table read
// must be the one an ordinary load over any grid gives.
TEST(GridCells, a_load_into_a_new_grid_reads_the_same_table_as_one_into_a_used_grid)
{
    auto source = std::make_unique<TableGrid>();
    UndoStore undo;
    createTable(*source, undo, *templateByName("v24"));
    source->at(3, 4).text[0] = u'A';
    std::vector<std::uint8_t> file;
    writeWorkFile(*source, [&file](std::span<const std::uint8_t> record) {
        file.insert(file.end(), record.begin(), record.end());
    });

    auto used = std::make_unique<TableGrid>();
    createTable(*used, undo, *templateByName("h16")); // more rows and columns than v24
    used->at(90, 90).text[0] = u'Z';
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Current, *used, undo).accepted());

    auto fresh = std::make_unique<TableGrid>();
    ASSERT_TRUE(loadWorkFileBytes(file, WorkFileFormat::Current, *fresh, undo, LoadTarget::NewGrid)
                    .accepted());
    EXPECT_TRUE(fresh->cells == used->cells);
    EXPECT_TRUE(fresh->cells == source->cells);
    EXPECT_EQ(fresh->rows, used->rows);
    EXPECT_EQ(fresh->columns, used->columns);
    EXPECT_EQ(fresh->cellWidth, used->cellWidth);
    EXPECT_EQ(fresh->paperColour, used->paperColour);

    // A refused file leaves the new grid new.
    auto refused = std::make_unique<TableGrid>();
    file.push_back(0);
    EXPECT_FALSE(
        loadWorkFileBytes(file, WorkFileFormat::Current, *refused, undo, LoadTarget::NewGrid)
            .accepted());
    EXPECT_TRUE(allEmpty(refused->cells));
}

} // namespace
