// The landlord and the farmer at full length: about 220 px wide and 270 high round the origin.
#pragma once

#include "assets/props/Turtle.h"

namespace assets::dizhu {

/// Each waves when happy, cheers when joyful, and stands under a rain cloud when sad.
void drawLandlord(Canvas& canvas, Mood mood);
void drawFarmer(Canvas& canvas, Mood mood);

/// What the scores are counted in.
void drawBean(Canvas& canvas, Point centre, double radius, double angle = -0.5);
/// A mound that stands on `foot`, with `rows` beans along its bottom.
void drawBeanHeap(Canvas& canvas, Point foot, double beanRadius, int rows);

}  // namespace assets::dizhu
