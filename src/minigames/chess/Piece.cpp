#include "minigames/chess/Piece.h"

namespace chess {
namespace {

using enum Piece::TYPE;

constexpr int kPiecesPerSide = kPieces / 2;

/// The lower side; the upper one is the same turned half round.
constexpr struct {
    int x;
    int y;
    Piece::TYPE type;
} _initPos[kPiecesPerSide] = {
    {0, 0, CHE},   {1, 0, MA},   {2, 0, XIANG}, {3, 0, SHI},  {4, 0, JIANG}, {5, 0, SHI},
    {6, 0, XIANG}, {7, 0, MA},   {8, 0, CHE},   {1, 2, PAO},  {7, 2, PAO},   {0, 3, BING},
    {2, 3, BING},  {4, 3, BING}, {6, 3, BING},  {8, 3, BING},
};

}  // namespace

Piece Piece::atStart(int id, bool redBelow) {
    const auto [x, y, type] = _initPos[id % kPiecesPerSide];
    const bool red = id < kPiecesPerSide;
    if (red == redBelow) return {type, x, y, red};
    return {type, kColumns - 1 - x, kRows - 1 - y, red};
}

}  // namespace chess
