// The rolling and exploding animations of one level's balls, kept by colour so that no step looks
// one up by name. They are also published in the engine's animation cache.
#pragma once

#include <array>

#include "core/balls/Ball.h"
#include "engine/render/Animation.h"

namespace vortle {

class BallAnimations {
public:
    /// The balls roll in step with a driver of this interval, in seconds.
    explicit BallAnimations(float driverInterval);

    /// Skill balls never roll.
    void startBallRotateAnimation(Ball& ball) const { roll(ball, rotations_); }
    void startBallReverseRotateAnimation(Ball& ball) const { roll(ball, reverseRotations_); }
    /// Null for a type that is no colour.
    engine::Animation* explosion(BubbleTypes type) const { return of(type, explosions_); }

private:
    using ByColour = std::array<engine::Ref<engine::Animation>, BUBBLE_TYPE_G>;

    static engine::Animation* of(BubbleTypes type, const ByColour& animations);
    static void roll(Ball& ball, const ByColour& animations);

    ByColour rotations_;
    ByColour reverseRotations_;
    ByColour explosions_;
};

}  // namespace vortle
