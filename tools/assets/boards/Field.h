// A number at every place of a board and well beyond its edges, kept on a grid. Most fields here
// are distances, or are positive inside a region and negative outside it.
#pragma once

#include <functional>

#include "assets/kit/Geometry.h"
#include "assets/kit/Random.h"

namespace assets {

inline constexpr Box kBoard{0, 0, 640, 1136};

class Field {
public:
    static constexpr double kCoarseCell = 8;

    static Field generate(const std::function<double(Point)>& value);
    /// The distance to the nearest point of the lines, up to `reach`.
    static Field distanceTo(const std::vector<Points>& lines, double reach, double cell = kCoarseCell);
    /// Hills and dales from 0 to 1, each about `size` across.
    static Field noise(double size, Random& random);

    double at(Point place) const;

    /// The borders of where the field is above `level`, as smooth closed lines with a point every
    /// 3 px. They run clockwise round a region and anticlockwise round a hole in it; those round
    /// less than `leastArea` are left out.
    std::vector<Points> outlines(double level, double leastArea) const;
    /// The distance to those borders, up to `reach`: positive inside them, negative outside.
    Field depthWithin(double level, double leastArea, double reach) const;

private:
    Field(double cell, double value);

    Point placeOf(int column, int row) const;
    float& node(int column, int row) { return values_[row * columns_ + column]; }
    float node(int column, int row) const { return values_[row * columns_ + column]; }

    double cell_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

/// Positive for a line that runs clockwise.
double areaWithin(const Points& outline);

}  // namespace assets
