// Free places on a board for the things that change from level to level.
#pragma once

#include "assets/tracks/Track.h"

namespace assets {

inline constexpr engine::Size kDecorationSize{48, 48};
inline constexpr int kDecorationKinds = 4;

/// The frame of a decoration, for a theme from 1 to 4 and a kind below kDecorationKinds.
std::string decorationName(int theme, int kind);

/// A few centres beside the paths, which the painter keeps dry and clear of scenery.
std::vector<engine::Vec2> decorationSpots(const Track& track);

/// Every centre, on a grid, at which a star is in the open and can be hit.
std::vector<engine::Vec2> starSpots(const Track& track);

/// From the place to the rim of the nearest base, whirlpool or entrance, whichever way the track runs.
float distanceToPieces(const Track& track, engine::Vec2 place);

}  // namespace assets
