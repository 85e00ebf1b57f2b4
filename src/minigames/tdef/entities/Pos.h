// A cell of the grid in which the map places everything.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Geometry.h"

namespace tdef {

class Pos {
public:
    static constexpr float kCellSize = 40;

    constexpr Pos(int x, int y) : posx_(x), posy_(y) {}
    /// The cell that holds a pixel point.
    constexpr Pos(float x, float y) : Pos(cellOf(x), cellOf(y)) {}

    constexpr int GetPosx() const { return posx_; }
    constexpr int GetPosy() const { return posy_; }
    /// The lower-left corner, in pixels.
    constexpr engine::Vec2 point() const { return {posx_ * kCellSize, posy_ * kCellSize}; }

private:
    /// Keeps whatever a map file says within the range of an int.
    static constexpr float kFarthestCell = 1000;

    static constexpr int cellOf(float pixels) {
        return static_cast<int>(std::clamp(pixels / kCellSize, -kFarthestCell, kFarthestCell));
    }

    int posx_;
    int posy_;
};

using Route = std::vector<Pos>;

}  // namespace tdef
