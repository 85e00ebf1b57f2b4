// The game places every picture by fixed rules, so the screens are drawn to fit those rules. Pictures
// that belong at one place are drawn round the middle of the screen, with y down.
#pragma once

#include "assets/kit/Geometry.h"

namespace assets::screens {

inline constexpr Box kScreen = Box::around({}, 640, 1136);

/// Where a position of the game (origin bottom left, y up) lies in such a drawing.
constexpr Point onScreen(double x, double y) {
    return {kScreen.x + x, kScreen.bottom() - y};
}

/// A box on the screen's centre line, between two heights of the game.
constexpr Box between(double bottom, double top, double width) {
    return Box::around(onScreen(320, (bottom + top) / 2), width, top - bottom);
}

}  // namespace assets::screens
