// What lives and stands round the jungle lagoon.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

/// A round crown of leafy clumps, with `fruit` in it unless that is transparent.
void drawTree(Canvas& canvas, double radius, const Tones& foliage, Color fruit, Random& random);
/// A rosette of broad, slashed leaves.
void drawBroadleaf(Canvas& canvas, double radius, const Tones& foliage, Random& random);
/// Two or three pads afloat; the largest carries a blossom unless that is transparent.
void drawLilyPads(Canvas& canvas, double radius, const Theme& theme, Color blossom, Random& random);
/// A large and a small one, 40 px across.
void drawToadstools(Canvas& canvas, const Tones& cap);
/// 40 px across, like the butterfly.
void drawFrog(Canvas& canvas, const Tones& skin);
void drawButterfly(Canvas& canvas, const Tones& wings);
/// A carved stone head, 70 px high.
void drawIdol(Canvas& canvas, const Theme& theme, Random& random);

}  // namespace assets
