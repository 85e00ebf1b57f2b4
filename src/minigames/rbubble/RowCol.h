// A cell of the hexagonal board, with its neighbours and the lines through it. Row 0 is at the top; odd
// rows are one cell shorter and lie half a cell to the right.
#pragma once

#include <vector>

namespace rbubble {

inline constexpr int kRows = 11;
inline constexpr int kColumns = 11;

struct RowCol {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const RowCol&) const = default;
};

using Cells = std::vector<RowCol>;

constexpr int columnsIn(int row) {
    return kColumns - row % 2;
}

constexpr bool isValid(RowCol cell) {
    return cell.row >= 0 && cell.row < kRows && cell.col >= 0 && cell.col < columnsIn(cell.row);
}

/// Row by row, from the left.
const Cells& allCells();

// These append cells of the board, and nothing for a cell outside it. Lines may name a cell twice.

void GetAround(int row, int col, Cells& cells);
/// The cell's row and both diagonals through it.
void GetGoldenLine(int row, int col, Cells& cells);
/// The cell's row and the two diagonals that rise from it.
void GetSliveryLine(int row, int col, Cells& cells);

}  // namespace rbubble
