/*
 * Runs short actions on nodes: a word that flashes up, a label that counts and sun rays that
 * follow one another. Words and rays end with removeSelf, so callers need not clean up after them.
 */
#include "modes/screens/Effects.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "services/layout/Layout.h"
#include "services/ui/QLabelGrowTo.h"
#include "services/util/GameUtils.h"

namespace vortle {

namespace {

namespace act = engine::act;

constexpr float kWordFlashSeconds = 0.2F;
constexpr float kWordShrink = 0.8F;
constexpr engine::Vec2 kWordRise{0, 70};
constexpr float kCountUpSeconds = 0.5F;
constexpr int kSunRayPictures = 3;

}  // namespace

// Three actions run side by side. With seconds = 1 the word rises 70 during the first second and
// is removed at 1.2, since the fade-in comes on top.
void showWord(engine::Node* word, float seconds) {
    auto* shrink = act::scaleBy(kWordFlashSeconds, kWordShrink);
    word->runAction(
        act::sequence({act::fadeIn(kWordFlashSeconds), act::fadeOut(seconds), act::removeSelf()}));
    word->runAction(act::sequence({shrink, shrink->reverse()}));
    word->runAction(act::moveBy(seconds, kWordRise));
}

void countUp(engine::Node* label, int number) {
    label->runAction(quenmar2d::QLabelGrowTo::actionWithDuration(kCountUpSeconds, number));
}

void sunLightingCallback(engine::Node* screen) {
    auto* ray = engine::Sprite::createWithFrameName(
        engine::format("sun_lighting_%03d.png", GameUtils::random(1, kSunRayPictures)));
    ray->setAnchor({0.5F, 1});
    ray->setPosition({Layout::HALF_WIDTH, Layout::HEIGHT});
    screen->addChild(ray, 1);
    // The next ray starts after 10 seconds, while this one turns for 5 more, so two overlap. The
    // chain renews itself: a second call for the same screen would start a second chain.
    ray->runAction(
        act::sequence({act::rotateBy(10, -15), act::call([screen] { sunLightingCallback(screen); }),
                       act::rotateBy(5, -5), act::removeSelf()}));
}

}  // namespace vortle
