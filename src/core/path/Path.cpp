/*
 * Looks up places on a sampled track and turns the track round in place.
 */
#include "core/path/Path.h"

#include <algorithm>

namespace vortle {

PathPoint Path::get(int index) const {
    // The empty case is split off first because clamp would otherwise get a high bound of -1,
    // below its low bound of 0.
    return points_.empty() ? PathPoint() : points_[std::clamp(index, 0, count() - 1)];
}

void Path::reversePath() {
    std::ranges::reverse(points_);
    for (int index = 0; index < count() - 1; ++index) points_[index].angle += 180;
}

}  // namespace vortle
