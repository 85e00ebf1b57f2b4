// The pictures that fill the screen, each drawn round its middle.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// A whirlpool for the logo above an island for the buttons.
void drawMenuBackdrop(Canvas& canvas);
/// Open water between two shores, behind the board of the select screens.
void drawLagoonBackdrop(Canvas& canvas);
/// Deep water turning round `eye`.
void drawDeepBackdrop(Canvas& canvas, Point eye);

}  // namespace assets::screens
