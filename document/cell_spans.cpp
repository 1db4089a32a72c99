#include "document/cell_spans.h"

#include <algorithm>

void computeSpans(const TableGrid& grid, int rows, int columns, CellSpans& spans)
{
    rows = std::clamp(rows, 0, GridSize);
    columns = std::clamp(columns, 0, GridSize);
    for (int r = 0; r < rows; ++r) {
        std::fill_n(spans.across.begin() + static_cast<std::ptrdiff_t>(CellSpans::index(r, 0)),
                    columns, std::int16_t{0});
        std::fill_n(spans.down.begin() + static_cast<std::ptrdiff_t>(CellSpans::index(r, 0)),
                    columns, std::int16_t{0});
    }
    for (int r = 0; r < rows; ++r) {
        std::int16_t count = 0;
        for (int c = columns - 1; c >= 0; --c) {
            const int merge = grid.at(r, c).merge;
            if (merge == MergedLeft) {
                ++count;
            } else if (merge == NotMerged) {
                spans.across[CellSpans::index(r, c)] = count;
                count = 0;
            } else if (merge == MergedUp) {
                count = 0;
            }
        }
    }
    for (int c = 0; c < columns; ++c) {
        std::int16_t count = 0;
        for (int r = rows - 1; r >= 0; --r) {
            const int merge = grid.at(r, c).merge;
            if (merge == MergedUp) {
                ++count;
            } else if (merge == NotMerged) {
                spans.down[CellSpans::index(r, c)] = count;
                count = 0;
            } else if (merge == MergedLeft) {
                count = 0;
            }
        }
    }
}
