#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

void DrawList::reset(Size size, float pixelsPerUnit) {
    size_ = size;
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    batches_.clear();
}

bool DrawList::isOffScreen(const std::array<Vec2, 4>& corners) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(right > 0 && left < size_.width && top > 0 && bottom < size_.height);
}

void DrawList::add(Texture* texture, Rect area, Rect bounds, const Transform& toScreen, Color color,
                   BlendMode blend) {
    const std::array corners{
        toScreen.apply({bounds.left(), bounds.bottom()}), toScreen.apply({bounds.right(), bounds.bottom()}),
        toScreen.apply({bounds.right(), bounds.top()}), toScreen.apply({bounds.left(), bounds.top()})};
    if (color.a == 0 || isOffScreen(corners)) return;

    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        batches_.push_back({texture, blend, static_cast<int>(vertices_.size()), 0});
    }
    ++batches_.back().quadCount;

    // The area's rows count downward, so its `top()` is the picture's lower edge.
    const Size texels = texture ? texture->size() : Size(1, 1);
    const auto fraction = [](float texel, float whole) { return std::clamp(texel / whole, 0.f, 1.f); };
    const float left = fraction(area.left(), texels.width);
    const float right = fraction(area.right(), texels.width);
    const float upper = fraction(area.bottom(), texels.height);
    const float lower = fraction(area.top(), texels.height);
    const std::array<Vec2, 4> texturePoints{{{left, lower}, {right, lower}, {right, upper}, {left, upper}}};

    const Color tint = premultiplied(color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices_.push_back({{corners[i].x, size_.height - corners[i].y}, tint, texturePoints[i]});
    }
}

}  // namespace engine
