// The board as plain colours, and the rules that need no screen: where a shot comes to rest, what it
// clears and what then falls.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Geometry.h"
#include "minigames/rbubble/BubbleColor.h"
#include "minigames/rbubble/RowCol.h"

namespace rbubble {

inline constexpr int kBubbleRadius = 32;
inline constexpr int kBubbleDiameter = 2 * kBubbleRadius;

/// Starts empty. Only valid cells may be asked for.
class Grid {
public:
    Grid() { colors_.fill(BUBBLE_COLOR_NONE); }

    BUBBLE_COLOR& operator[](RowCol cell) { return colors_[cell.row * kColumns + cell.col]; }
    BUBBLE_COLOR operator[](RowCol cell) const { return colors_[cell.row * kColumns + cell.col]; }
    bool isFree(RowCol cell) const { return (*this)[cell] == BUBBLE_COLOR_NONE; }

private:
    std::array<BUBBLE_COLOR, kRows * kColumns> colors_;
};

/// `top` is the y of the wall that the board hangs from.
engine::Vec2 centreOf(RowCol cell, float top);

/// The cell under a shot that has stopped at `position`; if that is full or off the board, the nearest free
/// one. Nothing when none is near.
std::optional<RowCol> landingCell(const Grid& grid, engine::Vec2 position, float top);

/// The cell and all that its colour joins to it, the nearest first.
Cells sameColorGroup(const Grid& grid, RowCol cell);

/// What the bubble that has landed in the cell clears. Lines include their empty cells.
Cells cellsClearedBy(const Grid& grid, RowCol cell);

/// The bubbles that do not hang from the top row, row by row; none while the top row is empty.
Cells floatingCells(const Grid& grid);

}  // namespace rbubble
