// An affine map of the plane: (x, y) goes to xAxis * x + yAxis * y + origin.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// The point that `apply` takes to this one. Where the map flattens the plane there is none, and
    /// the answer is a point that no rectangle contains.
    constexpr Vec2 unapply(Vec2 point) const {
        const float area = xAxis.cross(yAxis);
        if (area == 0) return {INFINITY, INFINITY};
        const Vec2 offset = point - origin;
        return {offset.cross(yAxis) / area, xAxis.cross(offset) / area};
    }
};

}  // namespace engine
