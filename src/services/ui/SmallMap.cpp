/*
 * Places a marker between two stored points, so setStartAndEnd has to come before setPorgress, as
 * it supplies both the points and the marker's height.
 */
#include "services/ui/SmallMap.h"

namespace vortle {

SmallMap::SmallMap(engine::Sprite* map, engine::Sprite* marker) : marker_(marker) {
    addChild(map);
    map->addChild(marker);
}

void SmallMap::setStartAndEnd(engine::Vec2 start, engine::Vec2 end) {
    start_ = start;
    end_ = end;
    marker_->setPosition(start);
}

void SmallMap::setPorgress(float progress) {
    // From x 10 to x 110, a progress of 0.25 gives 35. Progress is not clamped, and the y of the
    // end point is not used.
    marker_->setPosition({start_.x + (end_.x - start_.x) * progress, marker_->position().y});
}

}  // namespace vortle
