// What makes a board playable and tidy.
#pragma once

#include "assets/tracks/Track.h"

namespace assets {

/// One line for each rule that the track breaks, with the first place where it does:
/// - it has one or two paths of about the same length and one to three bases;
/// - a path stays on the screen, clear of the controls and the bases, and takes no sharp bend;
/// - lanes keep apart, and cross only where exactly one of them is under a cover;
/// - whirlpools lie wholly on the screen, and no lane runs through one or through an entrance.
[[nodiscard]] std::vector<std::string> faultsOf(const Track& track);

/// Whether a shot from one of the bases takes a star centred here while the chains fill the
/// first two thirds of their paths.
bool canHitStar(const Track& track, engine::Vec2 star);

}  // namespace assets
