#include "document/cell_spans.h"

#include <algorithm>

void computeSpans(const TableGrid& grid, int rows, int columns, CellSpans& spans)
{
    rows = std::clamp(rows, 0, GridSize);
    columns = std::clamp(columns, 0, GridSize);
    // One pass over the records in memory order (backwards), with a running count per
    // column for the walk down: records are large, so walking a column at a time would
    // touch a new cache line at every cell.
    std::array<std::int16_t, GridSize> downCount{};
    for (int r = rows - 1; r >= 0; --r) {
        std::int16_t acrossCount = 0;
        for (int c = columns - 1; c >= 0; --c) {
            const std::size_t k = CellSpans::index(r, c);
            spans.across[k] = 0;
            spans.down[k] = 0;
            const int merge = grid.at(r, c).merge;
            if (merge == MergedLeft) {
                ++acrossCount;
                downCount[static_cast<std::size_t>(c)] = 0;
            } else if (merge == NotMerged) {
                spans.across[k] = acrossCount;
                spans.down[k] = downCount[static_cast<std::size_t>(c)];
                acrossCount = 0;
                downCount[static_cast<std::size_t>(c)] = 0;
            } else if (merge == MergedUp) {
                acrossCount = 0;
                ++downCount[static_cast<std::size_t>(c)];
            }
        }
    }
}
