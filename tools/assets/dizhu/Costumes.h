// What the animals wear, each drawn to fit a head of Animals.h at the origin.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::dizhu {

/// The landlord's sign: 70 px wide round (0, -50).
void drawCrown(Canvas& canvas);
void drawStrawHat(Canvas& canvas);
void drawJesterCap(Canvas& canvas);
void drawSailorCap(Canvas& canvas);
void drawTopHat(Canvas& canvas);
void drawBandana(Canvas& canvas);
void drawBobbleHat(Canvas& canvas);
void drawBlossom(Canvas& canvas);
void drawSunglasses(Canvas& canvas);
void drawSpectacles(Canvas& canvas);

}  // namespace assets::dizhu
