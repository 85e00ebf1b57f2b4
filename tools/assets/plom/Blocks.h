// The sea-glass blocks that the falling pieces are made of.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets::plom {

inline constexpr int kCell = 16;
/// One for each orb colour, and a pearly one.
inline constexpr int kBlockColors = 8;

/// One cell large, round the origin.
void drawBlock(Canvas& canvas, int color);
/// Blocks on the given cells of a grid at the origin, under one shadow.
void drawPiece(Canvas& canvas, const Points& cells, int color);

}  // namespace assets::plom
