/*
 * Finds neighbours and lines of cells by index arithmetic alone. The queries take a cell, refuse
 * one that is off the board, and append to the caller's vector without clearing it. Diagonals are
 * walked step by step, since the change of column depends on whether the row being left is even or
 * odd.
 */
#include "minigames/rbubble/RowCol.h"

namespace rbubble {
namespace {

struct Diagonal {
    int rowStep;
    bool rightward;
};

constexpr Diagonal kUpLeft{-1, false};
constexpr Diagonal kUpRight{-1, true};
constexpr Diagonal kDownLeft{1, false};
constexpr Diagonal kDownRight{1, true};

// From an even row the touching cells above or below are col - 1 and col, from an odd row col and
// col + 1. Going up-left, (4, 3) leads to (3, 2), and that to (2, 2).
RowCol next(RowCol cell, Diagonal diagonal) {
    const int left = cell.col - 1 + cell.row % 2;
    return {cell.row + diagonal.rowStep, diagonal.rightward ? left + 1 : left};
}

// Starts one step away, so callers add the starting cell themselves.
void appendDiagonal(RowCol from, Diagonal diagonal, Cells& cells) {
    for (RowCol cell = next(from, diagonal); isValid(cell); cell = next(cell, diagonal))
        cells.push_back(cell);
}

void appendRow(int row, Cells& cells) {
    for (int col = 0; col < columnsIn(row); ++col) cells.push_back({row, col});
}

}  // namespace

const Cells& allCells() {
    static const Cells kAll = [] {
        Cells cells;
        for (int row = 0; row < kRows; ++row) appendRow(row, cells);
        return cells;
    }();
    return kAll;
}

void GetAround(int row, int col, Cells& cells) {
    if (!isValid({row, col})) return;
    const int aside = row % 2 == 0 ? col - 1 : col + 1;
    const RowCol neighbours[] = {{row, col - 1}, {row, col + 1},   {row - 1, col},
                                 {row + 1, col}, {row - 1, aside}, {row + 1, aside}};
    for (const RowCol neighbour : neighbours) {
        if (isValid(neighbour)) cells.push_back(neighbour);
    }
}

void GetGoldenLine(int row, int col, Cells& cells) {
    const RowCol cell{row, col};
    if (!isValid(cell)) return;
    cells.push_back(cell);
    appendDiagonal(cell, kUpLeft, cells);
    appendDiagonal(cell, kDownRight, cells);
    // The row holds the cell itself again, so it is in the result twice.
    appendRow(row, cells);
    appendDiagonal(cell, kUpRight, cells);
    appendDiagonal(cell, kDownLeft, cells);
}

void GetSliveryLine(int row, int col, Cells& cells) {
    const RowCol cell{row, col};
    if (!isValid(cell)) return;
    cells.push_back(cell);
    appendDiagonal(cell, kUpLeft, cells);
    appendRow(row, cells);
    appendDiagonal(cell, kUpRight, cells);
}

}  // namespace rbubble
