/*
 * Parks two holder layers a screen width off on opposite sides, brings both to the origin in
 * slideIn, and in slideOut sends them away again before handing over to the callback.
 */
#include "services/ui/SlidingScreen.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "services/layout/Layout.h"

namespace vortle {
namespace {

namespace act = engine::act;

constexpr float kSlideSeconds = 0.5f;
constexpr int kHolderZ = 5;

}  // namespace

SlidingScreen::SlidingScreen(const char* name)
    : Screen(name), contentLayer_(Layer::create()), controlsLayer_(Layer::create()) {
    contentLayer_->setPosition({Layout::WIDTH, 0});
    controlsLayer_->setPosition({-Layout::WIDTH, 0});
    addChild(contentLayer_, kHolderZ);
    addChild(controlsLayer_, kHolderZ);
}

void SlidingScreen::slideIn() {
    contentLayer_->runAction(act::moveTo(kSlideSeconds, {}));
    controlsLayer_->runAction(act::moveTo(kSlideSeconds, {}));
}

void SlidingScreen::slideOut(std::function<void()> whenOut, int contentScreens) {
    // exchange sets the flag and returns its old value, so a second call neither restarts the
    // motion nor runs its own whenOut.
    if (std::exchange(leaving_, true)) return;

    // A slide-in that is still running would go on pulling the holders towards the origin against
    // the new moves.
    contentLayer_->stopAllActions();
    controlsLayer_->stopAllActions();
    contentLayer_->runAction(act::moveTo(kSlideSeconds, {Layout::WIDTH * contentScreens, 0}));
    // The callback hangs on the controls alone, which is enough because both moves last equally
    // long.
    controlsLayer_->runAction(
        act::sequence({act::moveTo(kSlideSeconds, {-Layout::WIDTH, 0}), act::call(std::move(whenOut))}));
}

}  // namespace vortle
