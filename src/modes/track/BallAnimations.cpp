/*
 * Creates a forward roll, a backward roll and an explosion for each ball colour, and starts the
 * rolls on request. The constructor fills three arrays indexed by the colour's distance from
 * BUBBLE_TYPE_A, and of() uses the same offset to read them.
 */
#include "modes/track/BallAnimations.h"

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/AnimationCache.h"

namespace vortle {

namespace act = engine::act;
using engine::Animation;

BallAnimations::BallAnimations(float driverInterval) {
    for (int index = 0; index < std::ssize(rotations_); ++index) {
        const auto colour = static_cast<BubbleTypes>(BUBBLE_TYPE_A + index);
        // Hands back the animation it has published, so the arrays and the cache share one object.
        const auto publish = [colour](const char* name, Animation* animation) {
            engine::AnimationCache::instance().add(engine::format("bubble_%c_%s", colourLetter(colour), name),
                                                   animation);
            return animation;
        };
        rotations_[index] = publish("rotation", AnimationFactory::createBallRotate(colour, driverInterval));
        reverseRotations_[index] =
            publish("reverse_rotation", AnimationFactory::createBallReverseRotate(colour, driverInterval));
        explosions_[index] = publish("explode", AnimationFactory::createBubbleExplode(colour));
    }
}

// The colour check comes before the subtraction, which would otherwise give an index outside the
// array for other types.
Animation* BallAnimations::of(BubbleTypes type, const ByColour& animations) {
    return isColour(type) ? animations[type - BUBBLE_TYPE_A].get() : nullptr;
}

// Does nothing for a skill ball or a type without a colour. The roll repeats until the ball's
// actions are stopped.
void BallAnimations::roll(Ball& ball, const ByColour& animations) {
    Animation* animation = of(ball.bubbleType, animations);
    if (animation && ball.getSkill() == BUBBLE_SKILL_NONE)
        ball.runAction(act::repeatForever(act::animate(animation)));
}

}  // namespace vortle
