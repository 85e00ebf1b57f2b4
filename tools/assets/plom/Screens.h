// The backdrops of the falling-blocks game. The game writes its own words over them, so each card and button
// here lies where a label will stand.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::plom {

inline constexpr Box kScreen(0, 0, 360, 448);

void drawBoard(Canvas& canvas);
void drawTitle(Canvas& canvas);
/// These two lie over the board.
void drawPause(Canvas& canvas);
void drawGameOver(Canvas& canvas);

}  // namespace assets::plom
