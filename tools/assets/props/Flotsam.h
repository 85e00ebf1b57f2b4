// What visitors and the tide leave on the shores.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"

namespace assets {

/// Over a towel; 100 px across.
void drawParasol(Canvas& canvas, const Tones& stripes, const Tones& towel);
/// Afloat; 44 px across.
void drawLifebuoy(Canvas& canvas);
/// Open on its gold; 56 px across.
void drawTreasureChest(Canvas& canvas, Random& random);
/// Logs and flames 50 px across, in a pool of light of radius 110.
void drawCampfire(Canvas& canvas);
/// 40 px long, in its own glow.
void drawJellyfish(Canvas& canvas, Color light);
/// The dim shape of a ray deep under the water, 80 px across, swimming up.
void drawRay(Canvas& canvas);

}  // namespace assets
