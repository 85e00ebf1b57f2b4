// The pieces of Chinese chess: turned discs, each with its character.
#pragma once

#include <string_view>

#include "assets/kit/Canvas.h"

namespace assets::chess {

enum class Side { Red, Black };

/// The game shows a stone at 0.8, which leaves a gap between neighbours on the grid.
inline constexpr double kStoneRadius = 26;

/// The character's outline, centred on the origin.
Path characterPath(std::string_view character, double size);
/// Round the origin.
void drawStone(Canvas& canvas, Side side, std::string_view character);
/// A sea-blue ring that fits round a stone.
void drawSelection(Canvas& canvas);

}  // namespace assets::chess
