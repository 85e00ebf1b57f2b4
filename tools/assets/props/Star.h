// The gold star that the player collects.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

/// The tips reach about 1.1 times `radius`, outline included.
void drawGoldStar(Canvas& canvas, Point centre, double radius, double angle = 0);
/// The dark socket that a star of the same radius fills.
void drawStarSocket(Canvas& canvas, Point centre, double radius, double angle = 0);

}  // namespace assets
