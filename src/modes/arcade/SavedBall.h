// A ball as the Arcade saved game keeps it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "modes/track/BallKind.h"

namespace vortle {

struct SavedBall {
    BallKind kind;
    engine::Vec2 position{};
    int pathIndex = 0;
};

/// By the track's name.
using SavedChains = std::map<std::string, std::vector<SavedBall>>;

}  // namespace vortle
