// A sampled track or flight. A place on it is the index of a point: 0 is the entrance, the last the exit.
#pragma once

#include <utility>
#include <vector>

#include "core/curve/PathPoint.h"

namespace vortle {

class Path {
public:
    Path() = default;
    explicit Path(std::vector<PathPoint> points) : points_(std::move(points)) {}

    int count() const { return static_cast<int>(points_.size()); }
    const std::vector<PathPoint>& points() const { return points_; }
    /// An index beyond an end gives the point at that end; an empty path gives the origin.
    PathPoint get(int index) const;

    void addPoint(PathPoint point) { points_.push_back(point); }
    /// Makes the exit the entrance.
    void reversePath();

private:
    std::vector<PathPoint> points_;
};

}  // namespace vortle
