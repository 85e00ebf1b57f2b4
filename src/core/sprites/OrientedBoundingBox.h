// A node's content rectangle as it lies on the screen, turned and scaled.
#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace vortle {

class OrientedBoundingBox {
public:
    explicit OrientedBoundingBox(const engine::Node& node) { Init(node); }
    void Init(const engine::Node& node);

    /// False when one of this box's two edge directions separates the boxes. Touching is overlapping.
    bool IsOverlapsTo(const OrientedBoundingBox& other) const;

private:
    /// Anticlockwise from the node's bottom-left corner.
    std::array<engine::Vec2, 4> corner_;
};

}  // namespace vortle
