// A decoration on a level's background.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace vortle {

struct MapWidget {
    std::string name;       ///< Its sprite frame.
    engine::Vec2 position;  ///< Its top-left corner.
    float angle = 0;        ///< Degrees.
    int flipX = 0;          ///< 1 mirrors it.
};

}  // namespace vortle
