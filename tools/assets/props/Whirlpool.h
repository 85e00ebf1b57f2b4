// The whirlpool that the game is named for.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

/// A whirlpool with a hard edge, to be ringed with stones. `strength` runs from 0, a calm pool, to 1, a
/// black funnel. Its arms repeat every sixth of a turn of `spin`.
void drawWhirlpool(Canvas& canvas, Point centre, double radius, double strength = 1, double spin = 0);
/// A whirlpool that fades into the open sea round it.
void drawMaelstrom(Canvas& canvas, Point centre, double radius, double spin = 0);

}  // namespace assets
