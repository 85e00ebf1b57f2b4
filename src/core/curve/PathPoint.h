// One sample of a track or of a bird's flight.
#pragma once

#include "engine/base/Geometry.h"

namespace vortle {

struct PathPoint {
    engine::Vec2 position;
    float angle = 0;  ///< The rotation, in degrees, of a ball that stands on the point.

    static PathPoint create(engine::Vec2 position, float angle) { return {position, angle}; }
};

}  // namespace vortle
