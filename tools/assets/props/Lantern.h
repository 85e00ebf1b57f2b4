// The lights of the moonlit shore.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

/// About 50 px high at scale 1, in a pool of light of radius 105.
void drawLantern(Canvas& canvas, Point centre, double scale = 1);
void drawFirefly(Canvas& canvas, Point centre, double glowRadius = 12);

}  // namespace assets
