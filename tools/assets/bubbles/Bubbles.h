// The bubble shooter's bubbles: six of the sea-glass orbs, then the silvery and the golden one, whose signs
// show the lines that they clear.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::bubbles {

inline constexpr int kKinds = 8;
inline constexpr int kSilvery = 6;
inline constexpr int kGolden = 7;
inline constexpr double kRadius = 32;

void drawBubble(Canvas& canvas, Point centre, double radius, int kind);

}  // namespace assets::bubbles
