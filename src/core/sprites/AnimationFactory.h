// Builds the game's flip-book animations from the frames of the loaded sheets. A pattern is a frame name
// with one printf conversion for the frame's number; ranges include both ends.
#pragma once

#include <string>

#include "core/balls/BallTypes.h"
#include "engine/render/Animation.h"

namespace vortle {

class AnimationFactory {
    using Animation = engine::Animation;

public:
    /// Counts up.
    static Animation* create(const char* pattern, int from, int to, float delay, bool restore);
    /// Counts down.
    static Animation* createReverse(const char* pattern, int from, int to, float delay, bool restore);
    /// From a pattern, a comma and a count, as in "die_%03d.png,11". Without the comma there are no frames.
    static Animation* createWithFormat(const std::string& spec, float delay, bool restore);

    /// A ball that rolls forward; a type that is no colour rolls as the first colour does.
    static Animation* createBallRotate(BubbleTypes type, float delay);
    /// A ball that rolls backward; a type that is no colour has no frames.
    static Animation* createBallReverseRotate(BubbleTypes type, float delay);

    static Animation* createBubbleExplode(BubbleTypes colour);
    static Animation* createABubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_A); }
    static Animation* createBBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_B); }
    static Animation* createCBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_C); }
    static Animation* createDBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_D); }
    static Animation* createEBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_E); }
    static Animation* createFBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_F); }
    static Animation* createGBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_G); }

    /// The exit hole opening and closing again; its first frame is the hole at rest.
    static Animation* createDieAnimation();
    /// The exit hole opening, as a warning.
    static Animation* createDyingAnimation();
    /// The exit hole closing on a chain.
    static Animation* createDiedAnimation();

    static Animation* createLaserAnimation() { return create("dian_%03d.png", 1, 2, 0.1F, true); }
    static Animation* createShooterAnimation() { return create("shooter_%03d.png", 1, 3, 0.1F, false); }
    static Animation* createShooterAccAnimation() {
        return create("effect_shoot_acc_%03d.png", 1, 10, 0.15F, false);
    }
    static Animation* createCoinAnimation() { return create("star_%03d.png", 1, 4, 0.1F, true); }
    static Animation* createLiveBrokenAnimation() {
        return create("live_broken_%03d.png", 1, 5, 0.1F, false);
    }
    static Animation* createLiveAddAnimation() { return Animation::create({}, 0.1F); }
    static Animation* createDeadline() { return create("deadline_%03d.png", 1, 10, 0.2F, false); }
    static Animation* createBubbleFixed() { return create("bubble_fixed_%03d.png", 1, 4, 0.08F, false); }
    static Animation* createLevelFailedTortoise() {
        return create("level_failed_tortoise_%03d.png", 1, 2, 0.2F, false);
    }
    static Animation* createSleepTortoise() { return create("sleep_tortoise_%03d.png", 1, 4, 0.5F, false); }
    static Animation* createTortoise() { return create("tortoise_%03d.png", 1, 3, 0.5F, false); }
    static Animation* createTortoiseEggBreak() { return create("tortoise_egg_%03d.png", 3, 4, 0.5F, false); }
};

}  // namespace vortle
