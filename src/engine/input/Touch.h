// One moment of a finger, or the left mouse button, on the screen. Points are design pixels.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct Touch {
    Vec2 location;
    Vec2 previousLocation;
};

}  // namespace engine
