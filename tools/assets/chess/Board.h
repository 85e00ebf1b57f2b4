// The Chinese-chess board: a slab of pale wood with a stream for its river.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::chess {

/// Where the game shows it, in a window of 800 x 480.
inline constexpr Box kBoard(20, 10, 448, 460);
inline constexpr double kBoardCorner = 14;

/// In the window's coordinates, like kBoard.
void drawBoard(Canvas& canvas);

}  // namespace assets::chess
