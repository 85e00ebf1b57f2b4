// Where all the pieces stand, and the moves that this allows. Whose turn it is is not its concern, nor
// whether a move leaves a general attacked.
#pragma once

#include <array>

#include "minigames/chess/Piece.h"

namespace chess {

struct Position {
    static constexpr int kNotALine = -1;

    /// By id.
    std::array<Piece, kPieces> pieces;
    /// Red starts on rows 0 to 4.
    bool redBelow = true;

    /// The id of the live piece on a point, or kNoPiece.
    int getStone(int x, int y) const;
    /// The live pieces strictly between two points of one row or column; otherwise kNotALine.
    int getStoneCount(int x0, int y0, int x1, int y1) const;

    /// `killId` is the piece on the target, or kNoPiece.
    bool canMove(int moveId, int killId, int x, int y) const;

private:
    bool canMoveJiang(int moveId, int killId, int x, int y) const;
    bool canMoveShi(int moveId, int x, int y) const;
    bool canMoveXiang(int moveId, int x, int y) const;
    bool canMoveChe(int moveId, int x, int y) const;
    bool canMoveMa(int moveId, int x, int y) const;
    bool canMovePao(int moveId, int killId, int x, int y) const;
    bool canMoveBing(int moveId, int x, int y) const;

    /// Row `y` counted from the piece's own back row.
    int rankFor(const Piece& piece, int y) const { return piece.red == redBelow ? y : kRows - 1 - y; }
    bool isInPalace(const Piece& piece, int x, int y) const;
};

}  // namespace chess
