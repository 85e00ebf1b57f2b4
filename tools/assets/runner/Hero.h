// The turtle on her hind legs, heading right.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::runner {

/// How far below the origin she meets the ground.
inline constexpr double kHeroFeet = 99;

/// `share` of a cycle of two strides.
void drawRunningHero(Canvas& canvas, double share);
void drawJumpingHero(Canvas& canvas);
void drawHurtHero(Canvas& canvas);

}  // namespace assets::runner
