// The view on a season's card: an island whose track of orbs winds round a pool.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/props/Theme.h"

namespace assets::screens {

/// Fills `box`, which is about 450 px square. The pool lies in its middle.
void drawIslandView(Canvas& canvas, const Box& box, const Theme& theme);

}  // namespace assets::screens
