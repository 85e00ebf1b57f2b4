// The seven forms of a piece in their four turns, as cells of a 4 x 4 grid.
#pragma once

#include <array>

namespace plom {

/// Rows count upward.
struct Cell {
    int col = 0;
    int row = 0;

    constexpr bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell other) const { return {col + other.col, row + other.row}; }
};

inline constexpr int kForms = 7;
inline constexpr int kTurns = 4;
inline constexpr int kBlocksPerPiece = 4;

using Cells = std::array<Cell, kBlocksPerPiece>;

/// In reading order, for a grid whose lower-left corner is at `origin`.
Cells cellsOf(int type, int turn, Cell origin = {});

}  // namespace plom
