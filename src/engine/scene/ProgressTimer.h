// A bar that shows a share of a sprite's picture, anchored at its centre.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    explicit ProgressTimer(Sprite* sprite);
    static ProgressTimer* create(Sprite* sprite) { return make<ProgressTimer>(sprite); }

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100; what is no number counts as 0.
    void setPercentage(float percentage);
    /// The point from which the bar grows, in fractions of its size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// For each axis, 1 when the bar grows along it and 0 when it is always whole.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    Ref<SpriteFrame> frame_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
};

}  // namespace engine
