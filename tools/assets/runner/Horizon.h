// The sky and the sea behind the course, from the side. Both are drawn in the screen's coordinates, at twice
// its size, and repeat from one screen's width to the next.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::runner {

inline constexpr Box kScreen(0, 0, 960, 640);
/// The foot of the course's columns, and the lower edge of the far view. It sets the height at which the game
/// shows the ground and the stars, and is just low enough for the far view to fill the about screen.
inline constexpr double kFootY = 536;

void drawFarView(Canvas& canvas);
/// From a little above `kFootY` down.
void drawNearWater(Canvas& canvas);

}  // namespace assets::runner
