/*
 * Clamps a point into each rectangle to find its nearest spot there; a point inside one gets
 * distance 0.
 */
#include "assets/tracks/Playfield.h"

#include <algorithm>

namespace assets {

float distanceToControls(engine::Vec2 point) {
    const auto distanceTo = [point](const engine::Rect& rect) {
        return point.distanceTo(
            {std::clamp(point.x, rect.left(), rect.right()), std::clamp(point.y, rect.bottom(), rect.top())});
    };
    return std::min({distanceTo(kBottomBar), distanceTo(kStarShelf), distanceTo(kPauseButton)});
}

}  // namespace assets
