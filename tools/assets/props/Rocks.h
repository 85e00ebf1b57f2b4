// Boulders, pebbles and dressed stones.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

struct RockLook {
    bool mossy = false;
    bool inWater = false;  ///< Rings it with foam.
};

void drawRock(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random,
              RockLook look = {});
/// A ring of `count` dressed stones round the origin.
void drawStoneRing(Canvas& canvas, double inner, double outer, int count, const Tones& stone, Random& random);

}  // namespace assets
