/*
 * Gathers a frame's quads into few batches without changing which quad covers which. After
 * reset(), add() drops what cannot be seen, finds a batch for the rest and inserts the vertices
 * there. Vertices lie in batch order, four to a quad, with one box for each quad in the same
 * order, so firstVertex / 4 is a batch's first box. Any change must keep these lists in step.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCorners = 4;
/// Keeps the search for an earlier batch cheaper than the draw call that it may save.
constexpr int kMostQuadsPassed = 128;

// A channel of 200 at alpha 128 becomes 100.
Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

void DrawList::reset(Size size, float pixelsPerUnit) {
    size_ = size;
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    boxes_.clear();
    batches_.clear();
}

// Quads that merely share an edge do not overlap, so neighbouring tiles do not block each other's
// batches.
bool DrawList::Box::overlaps(const Box& other) const {
    return right > other.left && left < other.right && top > other.bottom && bottom < other.top;
}

DrawList::Box DrawList::boxAround(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, right, bottom, top};
}

bool DrawList::overlaps(const Batch& batch, const Box& box) const {
    return std::ranges::any_of(std::span(boxes_).subspan(batch.firstVertex / kCorners, batch.quadCount),
                               [&](const Box& other) { return box.overlaps(other); });
}

// Walks back from the newest batch. Joining an earlier one draws the quad before every batch
// passed, which is right only if it touches none of their boxes. After batches A and B, another
// quad for A joins the first if it is clear of B, and otherwise opens a third.
std::vector<DrawList::Batch>::iterator DrawList::batchFor(Texture* texture, BlendMode blend, const Box& box) {
    int passed = 0;
    for (auto batch = batches_.end(); batch != batches_.begin();) {
        --batch;
        if (batch->texture == texture && batch->blend == blend) return batch;
        passed += batch->quadCount;
        if (passed > kMostQuadsPassed || overlaps(*batch, box)) break;
    }
    return batches_.insert(batches_.end(), {texture, blend, static_cast<int>(vertices_.size()), 0});
}

void DrawList::add(Texture* texture, Rect area, Rect bounds, const Transform& toScreen, Color color,
                   BlendMode blend) {
    const std::array corners{
        toScreen.apply({bounds.left(), bounds.bottom()}), toScreen.apply({bounds.right(), bounds.bottom()}),
        toScreen.apply({bounds.right(), bounds.top()}), toScreen.apply({bounds.left(), bounds.top()})};
    const Box box = boxAround(corners);
    if (color.a == 0 || !box.overlaps({0, size_.width, 0, size_.height})) return;

    // The area's rows count downward, so its `top()` is the picture's lower edge.
    const Size texels = texture ? texture->size() : Size(1, 1);
    const auto fraction = [](float texel, float whole) { return std::clamp(texel / whole, 0.f, 1.f); };
    const float left = fraction(area.left(), texels.width);
    const float right = fraction(area.right(), texels.width);
    const float upper = fraction(area.bottom(), texels.height);
    const float lower = fraction(area.top(), texels.height);
    const std::array<Vec2, 4> texturePoints{{{left, lower}, {right, lower}, {right, upper}, {left, upper}}};

    const Color tint = premultiplied(color);
    std::array<Vertex, kCorners> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Design heights count upward and vertices downward: 10 in a height of 640 becomes 630.
        quad[i] = {{corners[i].x, size_.height - corners[i].y}, tint, texturePoints[i]};
    }

    auto batch = batchFor(texture, blend, box);
    // Uses the count from before the increment: firstVertex 8 with 3 quads gives place 20 and box
    // 5. Later batches then start four vertices further on.
    const int place = batch->firstVertex + kCorners * batch->quadCount++;
    vertices_.insert(vertices_.begin() + place, quad.begin(), quad.end());
    boxes_.insert(boxes_.begin() + place / kCorners, box);
    while (++batch != batches_.end()) batch->firstVertex += kCorners;
}

}  // namespace engine
