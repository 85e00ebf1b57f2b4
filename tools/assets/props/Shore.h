// Land: its foaming edge, its sand and its grass.
#pragma once

#include "assets/kit/Canvas.h"
#include "assets/kit/Random.h"
#include "assets/props/Theme.h"

namespace assets {

/// A smooth, closed, clockwise line through the landmarks, with a point every 3 px.
Points coastThrough(const Points& landmarks);

/// The closed line moved outward by `distance`, in bulges of `depth` that are about 3 `stride` long.
Path scalloped(const Points& edge, double distance, double depth, double stride);

/// The bubbles of the surf, up to `reach` off the coast.
void drawBubbles(Canvas& canvas, const Points& coast, double reach, const Theme& theme, Random& random);
/// Ripples, foam, wet sand and dry sand, for a coast as coastThrough() gives it. Draw the sea first.
void drawIsland(Canvas& canvas, const Points& coast, const Theme& theme, Random& random);
/// Fills the shape with sand: patches of light, wind ripples and grains.
void drawSand(Canvas& canvas, const Path& shape, const Theme& theme, Random& random);
/// A tufted lawn with a scalloped edge, round the landmarks.
void drawGrass(Canvas& canvas, const Points& landmarks, const Theme& theme, Random& random);

}  // namespace assets
