// A piece as the rules see it, on a grid of 9 columns and 10 rows that counts from the lower left.
#pragma once

namespace chess {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 10;
/// Ids 0 to 15 are red, 16 to 31 black.
inline constexpr int kPieces = 32;
inline constexpr int kNoPiece = -1;

struct Piece {
    /// General, advisor, elephant, chariot, horse, cannon, soldier.
    enum TYPE { JIANG, SHI, XIANG, CHE, MA, PAO, BING };

    TYPE type = JIANG;
    int x = 0;
    int y = 0;
    bool red = false;
    bool dead = false;

    /// The piece of this id as a game begins.
    static Piece atStart(int id, bool redBelow);
};

}  // namespace chess
