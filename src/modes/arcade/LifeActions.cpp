/*
 * Plays a heart gained or lost as pictures added to the given scene, with all timing left to
 * action sequences, so both functions return before anything has moved. A gained heart and its
 * fire are two nodes flying the same path. A lost heart is a whole one that flies to the centre
 * and a hidden broken one already waiting there, matched only by their delays.
 */
#include "modes/arcade/LifeActions.h"

#include <array>

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "modes/screens/Widgets.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace {

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

constexpr int kDarkIconZ = 2;
constexpr int kLostLifeZ = 3;
constexpr int kGainedLifeZ = 22;
constexpr float kSmallScale = 0.4F;

constexpr int kCornerMargin = 30;
constexpr float kFlyInSeconds = 1;
constexpr float kBeatSeconds = 0.15F;
constexpr int kBeats = 2;

constexpr float kShrinkSeconds = 0.2F;
constexpr float kFlyOutSeconds = 1.5F;
constexpr float kLargeScale = 1.5F;
constexpr float kFadeDelay = 1.6F;
constexpr float kFadeSeconds = 1;

// An icon outside 0 to 2 gets x 0 at the usual height instead of reading past the array.
Vec2 placeOf(int icon) {
    const std::array xs{Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    return {icon >= 0 && icon < std::ssize(xs) ? xs[icon] : 0, Layout::SECOND_STAR_BLACK_Y};
}

Node* makeSun() {
    return engine::make<engine::ParticleSystem>(engine::ParticleDefinition{
        .maxParticles = 200,
        .duration = -1,
        .emissionRate = 220,
        .lifespan = {0.6F, 0.3F},
        .angle = {0, 180},
        .speed = {24, 8},
        .startSize = {80, 12},
        .endSize = {30, 8},
        .startColor = {{{0.9F}, {0.35F}, {0.15F}, {0.5F}}},
        .endColor = {{{0.6F}, {0.1F}, {0}, {0}}},
        .additive = true,
        .texture = "effects/fire.png",
    });
}

}  // namespace

void liveAddAction(Node* scene, int icon) {
    const int side = engine::random::below(2);
    engine::log("r:%d", side + 1);
    // Side 1 starts past the right edge and side 0 past the left, both 30 units outside the
    // screen.
    const Vec2 corner(side == 1 ? Layout::WIDTH + kCornerMargin : -kCornerMargin,
                      Layout::HEIGHT + kCornerMargin);
    // Called once for each node, so that the fire and the heart each get a move of their own with
    // the same end and duration.
    const auto flyIn = [icon] { return act::easeSineOut(act::moveTo(kFlyInSeconds, placeOf(icon))); };

    // The fire flies by itself, behind the heart: only a system that moves leaves a trail.
    Node* sun = makeSun();
    sun->setPosition(corner);
    scene->addChild(sun, kGainedLifeZ);
    sun->runAction(act::sequence({flyIn(), act::removeSelf()}));

    Node* heart = addPicture(scene, "live.png", kGainedLifeZ, corner);
    // One beat takes 0.15 + 0.15 = 0.3 seconds. Two of them after the one-second flight bring the
    // heart to rest at 1.6 seconds, back at scale 1.
    auto* beat = act::sequence({act::scaleTo(kBeatSeconds, kSmallScale), act::scaleTo(kBeatSeconds, 1)});
    heart->runAction(act::sequence({flyIn(), act::repeat(beat, kBeats)}));
}

void liveSubAction(Node* scene, int icon, std::function<void()> whenBroken) {
    // Not removed here: it goes on covering the icon after the heart above it has left.
    addPicture(scene, "live_black.png", kDarkIconZ, placeOf(icon));

    Node* heart = addPicture(scene, "live.png", kLostLifeZ, placeOf(icon));
    heart->runAction(
        act::sequence({act::scaleTo(kShrinkSeconds, kSmallScale),
                       act::spawn({act::easeSineOut(act::moveTo(kFlyOutSeconds, Layout::centre())),
                                   act::scaleTo(kFlyOutSeconds, kLargeScale)}),
                       act::removeSelf()}));

    Node* broken = addPicture(scene, "live_broken_001.png", kLostLifeZ, Layout::centre());
    broken->setVisible(false);
    // Runs alongside the sequence below. The fade begins at 1.6 seconds, while the heart only
    // appears at 0.2 + 1.5 = 1.7, so it is already fading when first seen. This delay is a
    // constant of its own and does not follow changes to the shrink or flight times.
    broken->runAction(act::sequence({act::delay(kFadeDelay), act::fadeOut(kFadeSeconds)}));
    // The wait equals the whole heart's shrink and flight, so one vanishes as the other appears.
    // whenBroken is called after the breaking frames and before the node is removed.
    broken->runAction(act::sequence({act::delay(kShrinkSeconds + kFlyOutSeconds), act::show(),
                                     act::animate(AnimationFactory::createLiveBrokenAnimation()),
                                     act::call(std::move(whenBroken)), act::removeSelf()}));
}

}  // namespace vortle
