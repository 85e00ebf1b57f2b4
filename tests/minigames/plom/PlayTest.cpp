/*
 * Plays the falling-block game with its keys and buttons and compares the scene with the well
 * behind it. A small search picks a landing place for each piece, and playPiece turns that place
 * into key presses. Between two pieces there is a time without a current one, so every test has to
 * wait with awaitPiece before it reads or steers the next.
 */
#include <algorithm>
#include <limits>

#include "minigames/plom/GameScene.h"
#include "support/game/GameTest.h"

namespace plom {
namespace {

using engine::Key;

// playPiece counts its sideways presses from this column, so a piece must not have been moved
// before.
constexpr Cell kSpawnOrigin{6, 24};

struct Placement {
    int turn = 0;
    int col = 0;
    int cost = std::numeric_limits<int>::max();
};

/// As low as can be, with the fewest gaps left underneath.
Placement bestPlacement(const Well& well, int type) {
    Placement best;
    for (int turn = 0; turn < kTurns; ++turn) {
        // The origin may lie outside the well while the cells are inside. An upright bar stands
        // two columns right of its origin, so it reaches column 1 only from column -1.
        for (int col = -1; col <= Well::kColumns; ++col) {
            int row = kSpawnOrigin.row;
            if (!well.hasRoomFor(cellsOf(type, turn, {col, row}))) continue;
            while (well.hasRoomFor(cellsOf(type, turn, {col, row - 1}))) --row;

            const Cells cells = cellsOf(type, turn, {col, row});
            int cost = 0;
            for (const Cell cell : cells) {
                const Cell below = cell + Cell{0, -1};
                // A cell of the piece itself underneath is no gap, although the well still reports
                // that place as free.
                const bool leavesGap = well.isFree(below) && std::ranges::count(cells, below) == 0;
                // A gap costs as much as lifting all four cells by two rows.
                cost += cell.row + (leavesGap ? 8 : 0);
            }
            // On a tie the earlier candidate stays, the one with fewer turns and then the one
            // further left.
            if (cost < best.cost) best = {turn, col, cost};
        }
    }
    return best;
}

class BlocksPlay : public support::GameTest {
protected:
    BlocksPlay() {
        start("blocks");
        awaitPiece();
    }

    GameScene& board() { return *findNode<GameScene>(); }
    Cell pieceCell() { return board().currentPiece()->cells().front(); }

    void awaitPiece() {
        EXPECT_TRUE(waitUntil([this] { return board().currentPiece() != nullptr; }));
    }

    void dropPiece() {
        key(Key::Down);
        EXPECT_TRUE(waitUntil([this] { return !board().currentPiece(); }, 1));
    }

    void playPiece() {
        const Placement placement = bestPlacement(board().map(), board().currentPiece()->type());
        // Turns come before moves, because next to a wall the piece may have no room to turn.
        for (int turn = 0; turn < placement.turn; ++turn) key(Key::Up);
        for (int col = kSpawnOrigin.col; col > placement.col; --col) key(Key::Left);
        for (int col = kSpawnOrigin.col; col < placement.col; ++col) key(Key::Right);
        dropPiece();
    }

    void expectSpritesToMatchTheWell() {
        std::vector<engine::Vec2> filled;
        for (int row = 0; row < Well::kRows; ++row) {
            for (int col = 1; col <= Well::kColumns; ++col) {
                if (!board().map().isFree({col, row})) filled.emplace_back(16 * col, 16 * row);
            }
        }
        std::vector<engine::Vec2> shown;
        for (engine::Node* child : board().children()) {
            if (dynamic_cast<Block*>(child)) shown.push_back(child->position());
        }
        // The order of the children does not matter but their number does: a block left behind by
        // a cleared row, or two on one cell, fails the match.
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(filled));
    }
};

TEST_F(BlocksPlay, TheArrowKeysClearRowsUpToTheNextLevel) {
    int pieces = 0;
    for (; pieces < 200 && board().progress().level == 1; ++pieces) {
        playPiece();
        expectSpritesToMatchTheWell();
        awaitPiece();
    }
    const Progress& progress = board().progress();
    ASSERT_EQ(progress.level, 2);
    // Ten rows lead to level 2, and a row is worth at least 80 at level 1: 10 * 80 = 800. Rows
    // cleared together bring more.
    EXPECT_GE(progress.score, 800);
    EXPECT_TRUE(shows(std::to_string(progress.score)) && shows("2"));

    const auto landed = std::ranges::count_if(
        board().children(), [](engine::Node* child) { return dynamic_cast<Block*>(child); });
    // Each piece adds its blocks and each cleared row takes away a full width. A new piece is
    // already falling here, and its blocks are not counted.
    EXPECT_EQ(landed, kBlocksPerPiece * pieces - Well::kColumns * progress.clearedRows);

    const int row = pieceCell().row;
    wait(4.1);
    // Level 2 drops a row every 0.8 s, so 4.1 s makes five rows; at the first level's 1 s it would
    // be four.
    EXPECT_EQ(pieceCell().row, row - 5);
}

TEST_F(BlocksPlay, AFullWellEndsTheGameAndStartBeginsAFreshOne) {
    for (int pieces = 0; pieces < 30 && !shows("GAME OVER"); ++pieces) {
        // Without steering the pieces pile up under the place where they appear.
        dropPiece();
        awaitPiece();
    }
    ASSERT_TRUE(shows("GAME OVER"));
    // The piece that found no room stays the current one after the end, so it can still be read.
    const Cell stuck = pieceCell();
    for (const Key arrow : {Key::Left, Key::Up, Key::Down}) key(arrow);
    wait(3);
    EXPECT_EQ(pieceCell(), stuck);

    press("Back");
    press("Start");
    ASSERT_TRUE(waitForScene("GameScene"));
    EXPECT_FALSE(shows("GAME OVER"));
    EXPECT_TRUE(board().map().isFree({7, 1}));
}

TEST_F(BlocksPlay, PauseHoldsThePieceEveryTime) {
    // The second round shows that continuing leaves the game able to pause again.
    for (int round = 0; round < 2; ++round) {
        const Cell held = pieceCell();
        press("Pause");
        tap({308, 50});  // The button again, under the pause screen.
        key(Key::Left);
        wait(3);
        EXPECT_EQ(pieceCell(), held);

        press("Continue");
        EXPECT_FALSE(shows("Continue"));
        wait(1);
        // One second is one row at level 1: time spent in the pause must not be made up for.
        EXPECT_EQ(pieceCell(), (held + Cell{0, -1}));
    }
}

TEST_F(BlocksPlay, LeavingWhilePausedDoesNotFreezeTheNextGame) {
    press("Pause");
    press("Back");
    press("Start");
    ASSERT_TRUE(waitForScene("GameScene"));
    // This wait would run out if the pause outlived the scene in which it began.
    awaitPiece();
}

}  // namespace
}  // namespace plom
