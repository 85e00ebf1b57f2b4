// The beach on which Chinese chess is played, in the window's coordinates.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::chess {

inline constexpr Box kScreen(0, 0, 800, 480);

/// What lies under the board and its buttons.
void drawFloor(Canvas& canvas);
/// The start screen, less the two generals.
void drawTitle(Canvas& canvas);
/// A general as the start screen shows him, 180 px across round the origin.
void drawGreatStone(Canvas& canvas, bool red);
/// Over the middle of the board, clear of the buttons.
void drawVictory(Canvas& canvas);

}  // namespace assets::chess
