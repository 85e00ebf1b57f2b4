#include "core/sprites/OrientedBoundingBox.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace vortle {

using engine::Vec2;

void OrientedBoundingBox::Init(const engine::Node& node) {
    const auto [width, height] = node.contentSize();
    const engine::Transform toWorld = node.worldTransform();
    corner_ = {toWorld.apply({0, 0}), toWorld.apply({width, 0}), toWorld.apply({width, height}),
               toWorld.apply({0, height})};
}

bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
    // Along an edge, this box reaches from 0 to the edge's squared length. An edge of no length
    // projects everything onto 0, and so separates nothing.
    const auto separates = [&](Vec2 edge) {
        const auto along = [&](int corner) { return (other.corner_[corner] - corner_[0]).dot(edge); };
        const auto [nearest, farthest] = std::minmax({along(0), along(1), along(2), along(3)});
        return farthest < 0 || nearest > edge.lengthSquared();
    };
    return !separates(corner_[1] - corner_[0]) && !separates(corner_[3] - corner_[0]);
}

}  // namespace vortle
