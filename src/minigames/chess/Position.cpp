/*
 * Judges a move by the piece's own rule, with the pieces as they stand. canMove() refuses points
 * off the board and passes the rest to one test for each type. These share the search for a piece
 * on a point, the count of pieces along a line, and ranks counted from the piece's own side.
 * Whether the target holds a friend is not tested here; the caller has to rule that out first.
 */
#include "minigames/chess/Position.h"

#include <algorithm>
#include <cstdlib>

namespace chess {
namespace {

constexpr int kPalaceLeft = 3;
constexpr int kPalaceRight = 5;
constexpr int kPalaceLastRank = 2;
// Ranks 0 to 4 are a side's own half, 5 to 9 the other's.
constexpr int kLastRankBeforeRiver = 4;

/// Whether the target is this many columns and rows away, in either direction.
bool isAway(const Piece& piece, int x, int y, int columns, int rows) {
    return std::abs(x - piece.x) == columns && std::abs(y - piece.y) == rows;
}

bool isOneStraightStep(const Piece& piece, int x, int y) {
    return isAway(piece, x, y, 1, 0) || isAway(piece, x, y, 0, 1);
}

}  // namespace

int Position::getStone(int x, int y) const {
    // A taken piece keeps its coordinates, so without the test for dead it could hide the one that
    // now stands there.
    const auto found = std::ranges::find_if(
        pieces, [x, y](const Piece& piece) { return !piece.dead && piece.x == x && piece.y == y; });
    return found == pieces.end() ? kNoPiece : static_cast<int>(found - pieces.begin());
}

int Position::getStoneCount(int x0, int y0, int x1, int y1) const {
    // True for a slanting line and also for a point and itself; the -1 then fails the callers'
    // tests for 0 and 1.
    if ((x0 == x1) == (y0 == y1)) return kNotALine;

    const int stepX = std::clamp(x1 - x0, -1, 1);
    const int stepY = std::clamp(y1 - y0, -1, 1);
    int count = 0;
    // From (0, 0) to (0, 3) this looks at (0, 1) and (0, 2); between neighbours it looks at
    // nothing.
    for (int x = x0 + stepX, y = y0 + stepY; x != x1 || y != y1; x += stepX, y += stepY) {
        if (getStone(x, y) != kNoPiece) ++count;
    }
    return count;
}

bool Position::canMove(int moveId, int killId, int x, int y) const {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return false;

    switch (pieces[moveId].type) {
        case Piece::JIANG: return canMoveJiang(moveId, killId, x, y);
        case Piece::SHI: return canMoveShi(moveId, x, y);
        case Piece::XIANG: return canMoveXiang(moveId, x, y);
        case Piece::CHE: return canMoveChe(moveId, x, y);
        case Piece::MA: return canMoveMa(moveId, x, y);
        case Piece::PAO: return canMovePao(moveId, killId, x, y);
        case Piece::BING: return canMoveBing(moveId, x, y);
    }
    return false;
}

bool Position::canMoveJiang(int moveId, int killId, int x, int y) const {
    // Generals that face each other over an open line strike like chariots.
    if (killId != kNoPiece && pieces[killId].type == Piece::JIANG) return canMoveChe(moveId, x, y);

    const Piece& general = pieces[moveId];
    return isOneStraightStep(general, x, y) && isInPalace(general, x, y);
}

bool Position::canMoveShi(int moveId, int x, int y) const {
    const Piece& advisor = pieces[moveId];
    return isAway(advisor, x, y, 1, 1) && isInPalace(advisor, x, y);
}

bool Position::canMoveXiang(int moveId, int x, int y) const {
    const Piece& elephant = pieces[moveId];
    // From (2, 0) to (4, 2) the point between, (3, 1), must be empty.
    return isAway(elephant, x, y, 2, 2) && rankFor(elephant, y) <= kLastRankBeforeRiver &&
           getStone((elephant.x + x) / 2, (elephant.y + y) / 2) == kNoPiece;
}

bool Position::canMoveChe(int moveId, int x, int y) const {
    const Piece& chariot = pieces[moveId];
    return getStoneCount(chariot.x, chariot.y, x, y) == 0;
}

bool Position::canMoveMa(int moveId, int x, int y) const {
    const Piece& horse = pieces[moveId];
    // The point beside the horse in its longer direction must be empty: from (1, 0) to (2, 2) that
    // is (1, 1).
    if (isAway(horse, x, y, 2, 1)) return getStone((horse.x + x) / 2, horse.y) == kNoPiece;
    if (isAway(horse, x, y, 1, 2)) return getStone(horse.x, (horse.y + y) / 2) == kNoPiece;
    return false;
}

bool Position::canMovePao(int moveId, int killId, int x, int y) const {
    const Piece& cannon = pieces[moveId];
    // To move, the way must be clear; to take, exactly one piece of either side must stand in it.
    const int piecesToLeap = killId == kNoPiece ? 0 : 1;
    return getStoneCount(cannon.x, cannon.y, x, y) == piecesToLeap;
}

bool Position::canMoveBing(int moveId, int x, int y) const {
    const Piece& soldier = pieces[moveId];
    if (!isOneStraightStep(soldier, x, y)) return false;

    const int rank = rankFor(soldier, soldier.y);
    // Sideways steps are allowed from rank 5 on; otherwise the rank must rise, so a soldier never
    // goes back.
    return y == soldier.y ? rank > kLastRankBeforeRiver : rankFor(soldier, y) > rank;
}

bool Position::isInPalace(const Piece& piece, int x, int y) const {
    return x >= kPalaceLeft && x <= kPalaceRight && rankFor(piece, y) <= kPalaceLastRank;
}

}  // namespace chess
