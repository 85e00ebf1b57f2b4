/*
 * Draws the part of a sprite frame that the percentage leaves visible, cutting position and
 * texture area alike so the picture is cropped, not squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {

ProgressTimer::ProgressTimer(Sprite* sprite) : frame_(sprite->frame()) {
    setAnchor({0.5f, 0.5f});
    setContentSize(frame_ ? frame_->size() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and so becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(DrawList& list, const Transform& toScreen) {
    if (!frame_) return;
    const float hidden = 1 - percentage_ / 100;
    const Size whole = frame_->size();
    const Vec2 cut(whole.width * hidden * changeRate_.x, whole.height * hidden * changeRate_.y);
    // For a width of 100 at 25 percent and rate 1, the cut is 75: midpoint 0 shows 0 to 25,
    // midpoint 1 shows 75 to 100.
    const Rect window(cut.x * midpoint_.x, cut.y * midpoint_.y, whole.width - cut.x, whole.height - cut.y);

    const Rect bounds = frame_->bounds();
    const Vec2 corner(std::max(window.left(), bounds.left()), std::max(window.bottom(), bounds.bottom()));
    const Size size(std::min(window.right(), bounds.right()) - corner.x,
                    std::min(window.top(), bounds.top()) - corner.y);
    if (size.width <= 0 || size.height <= 0) return;

    const Rect shown(corner, size);
    // The texture area is measured from its top, hence the vertical inset from the upper edge.
    const Vec2 inset(shown.left() - bounds.left(), bounds.top() - shown.top());
    list.add(frame_->texture(), {frame_->area().origin + inset, size}, shown, toScreen, color());
}

}  // namespace engine
