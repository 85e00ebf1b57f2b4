// A rowing boat afloat, from above.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

/// About 100 px long at scale 1, its bow along +x.
void drawBoat(Canvas& canvas, Point centre, double scale = 1, double angle = 0);

}  // namespace assets
