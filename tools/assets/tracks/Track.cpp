/*
 * Samples control points into the dense points of a path and answers questions about them by
 * index: the heading, the nearest point and the distance. Reversing works on a copy.
 */
#include "assets/tracks/Track.h"

#include <algorithm>
#include <limits>

namespace assets {

using engine::Vec2;

TrackPath::TrackPath(std::vector<vortle::ControlPoint> controlPoints) : controls(std::move(controlPoints)) {
    // Reads the member, since the parameter has already been moved from.
    for (const vortle::PathPoint& sample : vortle::samplePath(controls)) {
        points.push_back(sample.position);
    }
}

Vec2 TrackPath::headingAt(int index) const {
    constexpr int kSpan = 4;
    // Spans up to 4 points either way to smooth the heading; at index 0 it runs from point 0 to 4.
    return (points[std::min(index + kSpan, size() - 1)] - points[std::max(index - kSpan, 0)]).normalized();
}

int TrackPath::indexNearest(Vec2 place) const {
    const auto nearest =
        std::ranges::min_element(points, {}, [place](Vec2 point) { return (point - place).lengthSquared(); });
    return static_cast<int>(nearest - points.begin());
}

float Track::distanceToPaths(Vec2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (const TrackPath& path : paths) {
        nearest = std::min(nearest, path.points[path.indexNearest(place)].distanceTo(place));
    }
    return nearest;
}

Track Track::reversed() const {
    Track backwards = *this;
    for (TrackPath& path : backwards.paths) {
        std::ranges::reverse(path.points);
    }
    if (covered) {
        // With 101 points, a covered range of 20 to 30 becomes 70 to 80; first and last swap
        // roles.
        const int end = paths.front().size() - 1;
        backwards.covered = IndexRange{end - covered->last, end - covered->first};
    }
    return backwards;
}

std::string backgroundName(const Track& track, int theme) {
    return "board_theme_" + std::to_string(theme) + "_" + track.name;
}

}  // namespace assets
