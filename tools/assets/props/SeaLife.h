// Small creatures and finds of the shore.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"

namespace assets {

/// A scallop, its hinge down.
void drawShell(Canvas& canvas, Point centre, double radius, double angle = 0, Color color = 0xFFA8B4);
void drawStarfish(Canvas& canvas, Point centre, double radius, double angle = 0, Color color = 0xFF7A54);
/// About 64 px across at scale 1, claws up.
void drawCrab(Canvas& canvas, Point centre, double scale = 1, double angle = 0);
/// Grows up from `root`, about 32 px at scale 1.
void drawCoral(Canvas& canvas, Point root, double scale, double angle, Color color, Random& random);
/// 28 px long at scale 1, swimming along +x.
void drawFish(Canvas& canvas, Point centre, double scale = 1, double angle = 0, Color color = 0xFF9440);

}  // namespace assets
