// The small pictures that stand beside numbers: goals, tallies and places.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// Each is about 66 px wide and 26 high, round the origin.
void drawChainIcon(Canvas& canvas, int length);
void drawComboIcon(Canvas& canvas);
void drawCheck(Canvas& canvas, Point centre, double scale = 1);
/// About 50 px across.
void drawBirdIcon(Canvas& canvas, Point centre, int kind);

void addGoalIcons(Sheet& sheet);
void addBirdIcons(Sheet& sheet);
void addPlaceMedals(Sheet& sheet);
void addTallyStar(Sheet& sheet);
void addSpeedWords(Sheet& sheet);

}  // namespace assets::screens
