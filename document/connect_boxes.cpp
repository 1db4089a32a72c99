#include "document/connect_boxes.h"

#include "document/box_master.h"
#include "document/cell_marking.h"
#include "document/cell_spans.h"
#include "document/connector_lines.h"
#include "document/editing_state.h"
#include "document/table_grid.h"
#include "document/undo_store.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace {

struct Box {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;

    int bottom() const { return row + rows - 1; }
    int right() const { return column + columns - 1; }
    // The gap at the middle of the bottom or top edge (left of the middle cell for an odd
    // width, since lines run only between cells), and the row whose top gap is the middle
    // of the sides.
    int anchor() const { return column + columns / 2; }
    int middleRow() const { return row + rows / 2; }
    bool holds(int i, int j) const
    {
        return i >= row && i <= bottom() && j >= column && j <= right();
    }
    bool operator==(const Box&) const = default;
};

// The lines of one connection, and the boxes they may run along (their own ends).
struct Connection {
    std::vector<ConnectorLine> lines;
    std::vector<Box> ends;
};

bool blocks(const TableGrid& grid, const std::vector<Box>& ends, int i, int j)
{
    if (!insideTable(grid, i, j))
        return false;
    const CellRecord& cell = grid.at(i, j);
    if (cell.inTable != 1 || cell.cancelled != 0)
        return false;
    return std::none_of(ends.begin(), ends.end(), [&](const Box& b) { return b.holds(i, j); });
}

// A line is drawn only from a free cell, and must not run through or along other boxes.
bool clear(const TableGrid& grid, const ConnectorLine& line, const std::vector<Box>& ends)
{
    if (!insideTable(grid, line.row, line.column))
        return false;
    const CellRecord& carrier = grid.at(line.row, line.column);
    if (carrier.inTable == 1 || carrier.merge != NotMerged || carrier.cancelled != 0)
        return false;
    for (int k = 0; k < line.count; ++k) {
        const int i = line.down ? line.row + k : line.row;
        const int j = line.down ? line.column : line.column + k;
        if (!insideTable(grid, i, j))
            return false;
        const int beforeRow = line.down ? i : i - 1;
        const int beforeColumn = line.down ? j - 1 : j;
        if (blocks(grid, ends, i, j) || blocks(grid, ends, beforeRow, beforeColumn))
            return false;
    }
    return true;
}

bool clear(const TableGrid& grid, const Connection& c)
{
    return std::all_of(c.lines.begin(), c.lines.end(),
                       [&](const ConnectorLine& line) { return clear(grid, line, c.ends); });
}

// Down from the upper box to the lower ones, the bar as low as the way allows: just above
// the highest of them, as the chart import puts it, or higher when that row is blocked.
ConnectRefusal hang(const TableGrid& grid, const Box& upper, const std::vector<Box>& lower,
                    Connection& found)
{
    const int fromRow = upper.row + upper.rows;
    int highest = lower.front().row;
    for (const Box& b : lower)
        highest = std::min(highest, b.row);
    if (highest <= fromRow)
        return ConnectRefusal::NoRoom;
    for (int barRow = highest - 1; barRow >= fromRow; --barRow) {
        std::vector<ConnectorDrop> drops;
        for (const Box& b : lower)
            drops.push_back({b.anchor(), b.row - barRow});
        Connection c{trunkLines(upper.anchor(), fromRow, barRow, drops), {upper}};
        if (clear(grid, c)) {
            found = std::move(c);
            return ConnectRefusal::None;
        }
    }
    return ConnectRefusal::Blocked;
}

// Between the facing sides of two boxes whose rows overlap: straight across when their
// middles share a row, else across, down (or up) in the middle of the gap, and across.
ConnectRefusal beside(const TableGrid& grid, Box a, Box b, Connection& found)
{
    if (b.column < a.column)
        std::swap(a, b);
    const int start = a.right() + 1;
    const int gap = b.column - start;
    if (gap < 1)
        return ConnectRefusal::NoRoom;
    Connection c{{}, {a, b}};
    const int from = a.middleRow();
    const int to = b.middleRow();
    if (from == to) {
        c.lines.push_back({from, start, false, gap});
    } else {
        const int elbow = start + gap / 2;
        if (elbow > start)
            c.lines.push_back({from, start, false, elbow - start});
        c.lines.push_back({std::min(from, to), elbow, true, std::abs(to - from)});
        c.lines.push_back({to, elbow, false, b.column - elbow});
    }
    if (!clear(grid, c))
        return ConnectRefusal::Blocked;
    found = std::move(c);
    return ConnectRefusal::None;
}

// The line written into the record as Create line writes it, unless the record already
// holds a longer one from the same start: a second connection along a shared trunk must not
// cut off the first.
void addLine(CellRecord& carrier, const ConnectorLine& line, int separation)
{
    const CellRecord before = carrier;
    writeConnectorLine(carrier, line, separation);
    if (line.down && before.vertLineOn == 1 && before.vertLineX1 == carrier.vertLineX1 &&
        before.vertLineY1 == carrier.vertLineY1 && before.vertLineX2 == carrier.vertLineX2 &&
        before.vertLineY2 > carrier.vertLineY2)
        carrier.vertLineY2 = before.vertLineY2;
    if (!line.down && before.horzLineOn == 1 && before.horzLineX1 == carrier.horzLineX1 &&
        before.horzLineY1 == carrier.horzLineY1 && before.horzLineY2 == carrier.horzLineY2 &&
        before.horzLineX2 > carrier.horzLineX2)
        carrier.horzLineX2 = before.horzLineX2;
}

} // namespace

ConnectOutcome connectBoxes(EditingState& editing, TableGrid& grid, UndoStore& undo,
                            const std::vector<std::pair<int, int>>& chosen)
{
    const TableGrid& g = grid;
    auto spans = std::make_unique<CellSpans>();
    computeSpans(g, g.rows, g.columns, *spans);
    std::vector<Box> boxes;
    for (const auto& [row, column] : chosen) {
        if (!insideTable(g, row, column) || g.at(row, column).inTable != 1)
            continue;
        const auto [i, j] = boxMaster(g, row, column);
        const Box b{i, j, spans->downOf(i, j) + 1, spans->acrossOf(i, j) + 1};
        if (std::find(boxes.begin(), boxes.end(), b) == boxes.end())
            boxes.push_back(b);
    }
    if (boxes.size() < 2)
        return {ConnectRefusal::TooFewBoxes, false};

    const Box& first = boxes.front();
    std::vector<Box> below;
    std::vector<Connection> connections;
    for (std::size_t k = 1; k < boxes.size(); ++k) {
        const Box& other = boxes[k];
        Connection c;
        ConnectRefusal refusal = ConnectRefusal::None;
        if (other.row > first.bottom()) {
            below.push_back(other);
            continue;
        }
        if (other.bottom() < first.row)
            refusal = hang(g, other, {first}, c);
        else
            refusal = beside(g, first, other, c);
        if (refusal != ConnectRefusal::None)
            return {refusal, false};
        connections.push_back(std::move(c));
    }
    if (!below.empty()) {
        Connection c;
        const ConnectRefusal refusal = hang(g, first, below, c);
        if (refusal != ConnectRefusal::None)
            return {refusal, false};
        connections.push_back(std::move(c));
    }

    std::map<std::pair<int, int>, CellRecord> written;
    for (const Connection& c : connections) {
        for (const ConnectorLine& line : c.lines) {
            const auto place = std::make_pair(line.row, line.column);
            auto it = written.find(place);
            if (it == written.end())
                it = written.emplace(place, g.at(line.row, line.column)).first;
            addLine(it->second, line, g.separation);
        }
    }
    const bool changed = std::any_of(written.begin(), written.end(), [&](const auto& w) {
        return w.second != g.at(w.first.first, w.first.second);
    });
    if (changed) {
        takeSnapshot(undo, grid);
        for (const auto& [place, record] : written)
            grid.at(place.first, place.second) = record;
    }
    resetMarks(editing, grid);
    return {ConnectRefusal::None, changed};
}
