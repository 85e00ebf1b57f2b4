// What lives and stands on the ice floe.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

inline constexpr Tones kSnow{kWhite, 0xDCECFA, 0x5C88C0};

/// A slab of ice afloat: its wash, its blue side and its white top.
void drawFloe(Canvas& canvas, const Path& top, const Theme& theme, double thickness);
/// A fir under snow, twice `radius` high.
void drawFir(Canvas& canvas, double radius, const Theme& theme, Random& random);
void drawCrystals(Canvas& canvas, double radius, const Tones& crystal, Random& random);
/// 42 px high, like the snowman; the seal is as long.
void drawPenguin(Canvas& canvas);
void drawSnowman(Canvas& canvas);
void drawSeal(Canvas& canvas);
/// 90 px across.
void drawIgloo(Canvas& canvas);

}  // namespace assets
