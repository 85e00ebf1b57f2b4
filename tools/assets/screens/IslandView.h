// The view on a season's card: an island whose track of orbs winds round a pool.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::screens {

/// Fills `box`, which is about 490 px square, with the pool in its middle. Seasons count from 0.
void drawIslandView(Canvas& canvas, const Box& box, int season);

}  // namespace assets::screens
