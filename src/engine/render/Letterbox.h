// Where a design area lies in an output that shows it whole, as large as fits and centred.
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

struct Letterbox {
    /// Output units to one design pixel.
    float scale;
    /// In whole output units, from the output's top-left corner.
    Rect area;

    Letterbox(Size design, Size output)
        : scale(std::min(output.width / design.width, output.height / design.height)) {
        const Size size(std::round(design.width * scale), std::round(design.height * scale));
        const Vec2 margin = output.centre() - size.centre();
        area = {{std::floor(margin.x), std::floor(margin.y)}, size};
    }

    /// From output units, y down, to design pixels, y up.
    Vec2 toDesign(Vec2 point) const { return Vec2(point.x - area.left(), area.top() - point.y) / scale; }
};

}  // namespace engine
