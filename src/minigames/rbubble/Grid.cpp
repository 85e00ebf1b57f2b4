/*
 * Converts between cells and screen points, picks the cell where a shot rests, and lists what is
 * cleared or left floating. Nothing here changes the grid: the caller removes the cells it gets
 * back and then asks for the floating ones. Colour groups and hanging bubbles come from the same
 * flood over neighbours.
 */
#include "minigames/rbubble/Grid.h"

#include <algorithm>

namespace rbubble {
namespace {

constexpr double kRowPitch = 55.40862972751004;
constexpr std::size_t kSmallestGroup = 3;
/// Far enough for a shot that has overrun a side wall, too short to pass through a bubble that it hit.
constexpr float kSnapReach = 80;

// Odd rows start 32 pixels further right, so a row nests in the gaps of the one above.
int indentOf(int row) {
    return row % 2 * kBubbleRadius;
}

// The inverse of centreOf. With top 960, cell {1, 0} has its centre at about (64, 872.6): depth is
// 960 - 872 - 32 = 56, which gives row 1, and along is 64 - 32 - 32 = 0, which gives column 0.
RowCol cellUnder(engine::Vec2 position, float top) {
    const int depth = static_cast<int>(top - std::trunc(position.y)) - kBubbleRadius;
    // NOLINTBEGIN(bugprone-incorrect-roundings): a shot just past the top or left edge must get 0, not -1.
    const int row = static_cast<int>(depth / kRowPitch + 0.5);
    const double along = static_cast<int>(position.x) - indentOf(row) - kBubbleRadius;
    return {row, static_cast<int>(along / kBubbleDiameter + 0.5)};
    // NOLINTEND(bugprone-incorrect-roundings)
}

bool contains(const Cells& cells, RowCol cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// Grows the cells, breadth first, by every neighbour that `joins`.
Cells flood(Cells cells, const auto& joins) {
    // The list is also the queue: it grows while it is walked, so it is indexed, and no cell
    // enters it twice, which ends the loop.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Cells neighbours;
        GetAround(cells[index].row, cells[index].col, neighbours);
        for (const RowCol neighbour : neighbours) {
            if (joins(neighbour) && !contains(cells, neighbour)) cells.push_back(neighbour);
        }
    }
    return cells;
}

Cells cellsWhere(const auto& holds) {
    Cells cells;
    std::ranges::copy_if(allCells(), std::back_inserter(cells), holds);
    return cells;
}

}  // namespace

engine::Vec2 centreOf(RowCol cell, float top) {
    return {kBubbleRadius + kBubbleDiameter * cell.col + indentOf(cell.row),
            top - (kRowPitch * cell.row + kBubbleRadius)};
}

std::optional<RowCol> landingCell(const Grid& grid, engine::Vec2 position, float top) {
    // isValid comes first, since Grid does not check its index.
    if (const RowCol cell = cellUnder(position, top); isValid(cell) && grid.isFree(cell)) return cell;

    const auto distanceTo = [&](RowCol cell) { return position.distanceTo(centreOf(cell, top)); };
    const Cells near =
        cellsWhere([&](RowCol cell) { return grid.isFree(cell) && distanceTo(cell) < kSnapReach; });
    if (near.empty()) return std::nullopt;
    return std::ranges::min(near, {}, distanceTo);
}

Cells sameColorGroup(const Grid& grid, RowCol cell) {
    return flood({cell}, [&](RowCol other) { return !grid.isFree(other) && grid[other] == grid[cell]; });
}

Cells cellsClearedBy(const Grid& grid, RowCol cell) {
    Cells cells;
    switch (grid[cell]) {
        case BUBBLE_COLOR_GOLDEN: GetGoldenLine(cell.row, cell.col, cells); break;
        case BUBBLE_COLOR_SLIVERY: GetSliveryLine(cell.row, cell.col, cells); break;
        default:
            cells = sameColorGroup(grid, cell);
            // The landed bubble counts, so two others of its colour must join it.
            if (cells.size() < kSmallestGroup) cells.clear();
    }
    return cells;
}

Cells floatingCells(const Grid& grid) {
    const auto isFull = [&](RowCol cell) { return !grid.isFree(cell); };
    const Cells hanging =
        flood(cellsWhere([&](RowCol cell) { return cell.row == 0 && isFull(cell); }), isFull);
    // With nothing hanging, the last line would return all full cells.
    if (hanging.empty()) return {};
    return cellsWhere([&](RowCol cell) { return isFull(cell) && !contains(hanging, cell); });
}

}  // namespace rbubble
