/*
 * Checks the rules of the bubble board on grids written as text, without a scene: which cells
 * touch, what a landed bubble clears, what falls afterwards and where a shot comes to rest.
 * Expected cells are often compared in order, so the order in which the rules list them counts
 * too.
 */
#include <gmock/gmock.h>

#include "minigames/rbubble/Grid.h"

namespace rbubble {
namespace {

constexpr float kTop = 1136;

/// A digit is a colour, a dot an empty cell.
Grid gridOf(const std::vector<std::string>& rows) {
    Grid grid;
    for (const RowCol cell : allCells()) {
        // Missing rows and short rows leave their cells empty, so a test writes only the part it
        // needs.
        if (cell.row >= std::ssize(rows) || cell.col >= std::ssize(rows[cell.row])) continue;
        const char mark = rows[cell.row][cell.col];
        if (mark != '.') grid[cell] = static_cast<BUBBLE_COLOR>(mark - '0');
    }
    return grid;
}

TEST(BubbleRules, NeighboursAreTheCellsThatTouch) {
    for (const RowCol cell : allCells()) {
        Cells touching;
        for (const RowCol other : allCells()) {
            // The expected neighbours come from the distance between centres, which covers the
            // edges and the shorter odd rows without a second table.
            if (other != cell && centreOf(cell, kTop).distanceTo(centreOf(other, kTop)) < 65)
                touching.push_back(other);
        }
        Cells around;
        GetAround(cell.row, cell.col, around);
        EXPECT_THAT(around, testing::UnorderedElementsAreArray(touching));
    }
}

TEST(BubbleRules, ThreeOfAColourClearAndTwoDoNot) {
    // {1, 0} touches both {0, 0} and {0, 1}. The 1 at {0, 4} has the same colour but no link to
    // them, so it stays.
    EXPECT_EQ(cellsClearedBy(gridOf({"112.1", "1"}), {1, 0}), (Cells{{1, 0}, {0, 0}, {0, 1}}));
    EXPECT_EQ(cellsClearedBy(gridOf({"172.1", "1"}), {1, 0}), Cells());
}

TEST(BubbleRules, SpecialBubblesClearTheirLines) {
    // Odd rows are shifted half a cell to the right. Going up and left therefore keeps the column
    // from row 5 to row 4 and lowers it from row 4 to row 3.
    const Cells upLeft{{5, 4}, {4, 4}, {3, 3}, {2, 3}, {1, 2}, {0, 2}};
    const Cells downRight{{6, 5}, {7, 5}, {8, 6}, {9, 6}, {10, 7}};
    const Cells row{{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}};
    const Cells upRight{{4, 5}, {3, 5}, {2, 6}, {1, 6}, {0, 7}};
    const Cells downLeft{{6, 4}, {7, 3}, {8, 3}, {9, 2}, {10, 2}};
    const auto joined = [](std::initializer_list<Cells> lines) {
        Cells cells;
        for (const Cells& line : lines) cells.insert(cells.end(), line.begin(), line.end());
        return cells;
    };
    Grid grid;
    grid[{5, 4}] = BUBBLE_COLOR_GOLDEN;
    // The bubble's own cell is listed twice, in the first line and in the row, and the empty cells
    // on the lines are listed as well. Users of the result have to cope with both.
    EXPECT_EQ(cellsClearedBy(grid, {5, 4}), joined({upLeft, downRight, row, upRight, downLeft}));
    grid[{5, 4}] = BUBBLE_COLOR_SLIVERY;
    EXPECT_EQ(cellsClearedBy(grid, {5, 4}), joined({upLeft, row, upRight}));
}

TEST(BubbleRules, WhatDoesNotHangFromTheTopRowFallsUnlessThatIsEmpty) {
    // Colours play no part here. The 4 hangs from the 2 and that from the 1, while the 3 and the 5
    // touch only each other.
    EXPECT_EQ(floatingCells(gridOf({"1", "2..3", ".4.5"})), (Cells{{1, 3}, {2, 3}}));
    EXPECT_EQ(floatingCells(gridOf({"", "2..3"})), Cells());
}

TEST(BubbleRules, AShotLandsOnlyInAFreeCellOfTheBoard) {
    const Grid grid = gridOf({"11111111111", "1"});
    const auto landing = [&](RowCol cell, engine::Vec2 offset) {
        return landingCell(grid, centreOf(cell, kTop) + offset, kTop);
    };
    EXPECT_EQ(landing({1, 4}, {20, -10}), (RowCol{1, 4}));
    EXPECT_EQ(landing({1, 9}, {50, 5}), (RowCol{1, 9})) << "beyond the end of a short row";
    // The nearest cell is taken, so the shot moves to the free one beside it.
    EXPECT_EQ(landing({1, 0}, {25, 0}), (RowCol{1, 1})) << "on a full cell";
    EXPECT_EQ(landing({10, 3}, {0, -50}), (RowCol{10, 3})) << "below the last row";
    // Half a row below the board is still drawn into the last row, but further down there is no
    // cell.
    EXPECT_EQ(landing({10, 3}, {0, -100}), std::nullopt);
}

}  // namespace
}  // namespace rbubble
