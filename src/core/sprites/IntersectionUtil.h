// The overlap test of two turned nodes, which finds the balls in a laser beam.
#pragma once

#include "core/sprites/OrientedBoundingBox.h"

namespace vortle {

class IntersectionUtil {
public:
    static bool IsNodeOverlapsToNode(const engine::Node* first, const engine::Node* second) {
        const OrientedBoundingBox firstBox(*first);
        const OrientedBoundingBox secondBox(*second);
        return firstBox.IsOverlapsTo(secondBox) && secondBox.IsOverlapsTo(firstBox);
    }
};

}  // namespace vortle
