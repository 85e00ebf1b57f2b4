// The runner's large pictures with words on them.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::runner {

/// The whole screen, with a board where the game puts the three buttons.
void drawTitle(Canvas& canvas);
/// Round the origin, for the game to write the credits on.
void drawAboutBoard(Canvas& canvas);
/// Round the origin.
void drawGameOver(Canvas& canvas);

}  // namespace assets::runner
