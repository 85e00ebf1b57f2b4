// The game's name, alone and under the turtle in her arch of orbs.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// About 570 px wide and 220 high, round the origin.
void drawWordmark(Canvas& canvas);
/// About 570 px wide; it reaches 310 px above the origin and 150 below.
void drawLogo(Canvas& canvas);
/// The sea-glass swirl that stands for the name's "o".
void drawSwirl(Canvas& canvas, Point centre, double radius);
/// 256 px square.
Picture appIcon();

}  // namespace assets::screens
