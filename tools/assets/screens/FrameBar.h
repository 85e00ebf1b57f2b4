// The bar along the bottom of a level, and what stands on it.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

void addFrameBars(Sheet& sheet);
/// The bar of a Challenge level without its labels, standing on the bottom of the screen.
void drawGoalBar(Canvas& canvas, const Tones& wood);
void addProgressBar(Sheet& sheet);
/// The Arcade's hearts: lit, spent and breaking.
void addLives(Sheet& sheet);

}  // namespace assets::screens
