// The hit test that goes with `LayoutUtils`: it knows no anchor, scale, rotation or parent.
#pragma once

#include "engine/scene/Node.h"

namespace vortle {

class BTouchHelper {
public:
    /// The point is in the same space as the sprite's position. Edges count.
    static bool isTouch(const engine::Node* sprite, engine::Vec2 point) {
        return engine::Rect::around(sprite->position(), sprite->contentSize()).contains(point);
    }
};

}  // namespace vortle
