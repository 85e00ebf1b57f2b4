// The open sea, from above.
#pragma once

#include <vector>

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

/// Fills the box with water that pales toward each coast (a closed line of points), under caustics.
void drawSea(Canvas& canvas, const Box& box, const std::vector<Points>& coasts, const Theme& theme,
             Random& random);
/// The net of light that ripples throw: lines between rounded cells about `cellSize` across.
void drawCaustics(Canvas& canvas, const Box& box, const Paint& light, Random& random, double cellSize = 50);

}  // namespace assets
