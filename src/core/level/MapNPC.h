// A picture that covers a stretch of track: a tunnel.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace vortle {

struct MapNPC {
    std::string name;       ///< Its sprite frame.
    engine::Vec2 position;  ///< Its top-left corner.
    int z = 0;
    int npcUp = 0;    ///< The last path index beneath it.
    int npcDown = 0;  ///< The first.
};

}  // namespace vortle
