// What the hero runs on, from the side. The origin is at the foot of a column, about where the water is.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::runner {

/// Where the hero's feet are.
inline constexpr double kGroundY = -117;
inline constexpr double kColumnWidth = 128;

enum class LandEnd { Shore, Cut };

/// A grassy bank that reaches `length` to the left of the origin. Cut ends match each other, mirrored or not,
/// if they are whole columns apart.
void drawLand(Canvas& canvas, double length, LandEnd leftEnd);
/// A column wide, to the right of the origin.
void drawJetty(Canvas& canvas);
/// Planks on two ropes, to the right of the origin.
void drawFootbridge(Canvas& canvas, double length);
/// 200 px high at scale 1.
void drawStandingPalm(Canvas& canvas, Point root, double scale = 1);

}  // namespace assets::runner
