// What grows on the islands, from above.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

void drawPalm(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random);
/// A rosette of pointed leaves.
void drawBush(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random);
void drawFlower(Canvas& canvas, Point centre, double radius, Color petals = 0xFF5A7C);

}  // namespace assets
