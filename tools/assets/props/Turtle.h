// The sea turtle: the mascot, and the parts that her other poses are built from.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

enum class Mood { Happy, Joyful, Sad, Asleep };

/// From the front, waving if she is glad: about 160 px wide and 105 high at scale 1.
void drawMascot(Canvas& canvas, Point centre, double scale = 1, Mood mood = Mood::Happy);
/// Her head alone, 76 px wide round (0, 8).
void drawMascotHead(Canvas& canvas, Mood mood = Mood::Happy);

/// The shell from above, round the origin.
void drawCarapace(Canvas& canvas, double radiusX, double radiusY);
/// A right fore flipper, 48 px long, its shoulder at the origin.
void drawFlipper(Canvas& canvas);
/// An open eye whose pupil is moved by `gaze`.
void drawEye(Canvas& canvas, Point centre, double radius, Point gaze, Color outline);

}  // namespace assets
