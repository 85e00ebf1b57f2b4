// The bubble shooter's two screens, drawn from their top left corners.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::bubbles {

inline constexpr Box kScreen(0, 0, 704, 1136);

/// Deep water for the board, over a beach with the launching pool and the groove of the waiting bubbles.
void drawCove(Canvas& canvas);
/// With a plank and a button that the game letters.
void drawTitle(Canvas& canvas);

}  // namespace assets::bubbles
