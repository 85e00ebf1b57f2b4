/*
 * Switches the hole's sprite between shut, opening, open and closing. The warning flag keeps a
 * repeated call from starting the animation again. The opening ends in a callback on this object,
 * which must stay at its address until then.
 */
#include "modes/track/ExitHole.h"

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "services/util/SpriteHelper.h"

namespace vortle {

namespace act = engine::act;

namespace {

constexpr int kHoleZ = 14;

}  // namespace

ExitHole::ExitHole(engine::Node& layer, engine::Vec2 position, int tag)
    : sprite_(SpriteHelper::createWithAnimation(AnimationFactory::createDieAnimation())) {
    sprite_->setPosition(position);
    layer.addChild(sprite_, kHoleZ, tag);
}

void ExitHole::setWarning(bool chainIsNear) {
    if (chainIsNear == isWarning_) return;
    isWarning_ = chainIsNear;
    if (chainIsNear) {
        sprite_->runAction(act::sequence({act::animate(AnimationFactory::createDyingAnimation()),
                                          act::call([this] { spriteExitOpen(); })}));
    } else {
        // Otherwise the callback at the end of the opening would still show the open hole.
        sprite_->stopAllActions();
        sprite_->setFrameName("die_001.png");
    }
}

void ExitHole::openAtOnce() {
    if (!isWarning_) spriteExitOpen();
    // A warning that follows finds the flag set and does not play the opening over an open hole.
    isWarning_ = true;
}

void ExitHole::close() {
    sprite_->stopAllActions();
    sprite_->runAction(act::animate(AnimationFactory::createDiedAnimation()));
}

}  // namespace vortle
