/*
 * Builds a hidden dialog from a dimming layer and a shrunken panel with buttons, then moves it
 * between open and closed. The toggle chooses its direction from isExitShowing_, and the "no"
 * button takes the same closing path. Both directions stop what is running on exitLayer_ and start
 * a new scaling from its present size, so a quick change of mind turns the animation round. The
 * flag flips at once, before the animation runs.
 */
#include "front/ExitDialog.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/navigation/Navigation.h"
#include "services/ui/Buttons.h"

namespace vortle {
namespace {

namespace act = engine::act;

constexpr engine::Color kDimming{0, 0, 0, 100};
// One below the dialog, so the mask dims the screen but not the panel.
constexpr int kMaskZ = 19;
constexpr int kDialogZ = 20;
constexpr int kButtonsZ = 1;

constexpr float kClosedScale = 0.2f;
constexpr float kOvershootScale = 1.2f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

bool ExitDialog::init() {
    exitMaskLayer_ = engine::ColorLayer::create(kDimming);
    exitMaskLayer_->setVisible(false);
    addChild(exitMaskLayer_, kMaskZ);

    exitLayer_ = Layer::create();
    // The same scale at which a shrink ends, so the first opening looks like later ones.
    exitLayer_->setScale(kClosedScale);
    exitLayer_->setVisible(false);
    addChild(exitLayer_, kDialogZ);

    auto* panel = engine::Sprite::createWithFrameName("exit_bg.png");
    LayoutUtils::toCentre(panel, 0, 0);
    exitLayer_->addChild(panel);

    auto* yes = makeButton("yes", this, &ExitDialog::menuCloseCallback);
    LayoutUtils::inLeftBottom(panel, yes, Layout::EXIT_LAYER_LEFT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    auto* no = makeButton("no", this, &ExitDialog::menuCancelCallback);
    LayoutUtils::inRightBottom(panel, no, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    auto* rate = makeButton("rate_me", this, &ExitDialog::menuRateMeCallback);
    LayoutUtils::inRightTop(panel, rate, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_TOP_GAP);
    // A hidden item refuses touches in MenuItem::accepts, so this button stays in the menu without
    // effect.
    rate->setVisible(false);
    // With the menu at the origin, positions worked out from the panel in exitLayer_ hold for the
    // items too.
    exitLayer_->addChild(engine::Menu::createAtOrigin({yes, no, rate}), kButtonsZ);
    return true;
}

void ExitDialog::toggle() {
    if (isExitShowing_) {
        menuCancelCallback(nullptr);
    } else {
        open();
    }
}

void ExitDialog::open() {
    isExitShowing_ = true;
    exitMaskLayer_->setVisible(true);
    exitLayer_->setVisible(true);
    // A shrink still under way would end by hiding the dialog.
    exitLayer_->stopAllActions();
    // Grows past full size to 1.2 in 0.3 s and settles at 1 in another 0.2 s.
    exitLayer_->runAction(
        act::sequence({act::scaleTo(kGrowSeconds, kOvershootScale), act::scaleTo(kSettleSeconds, 1)}));
}

void ExitDialog::menuCloseCallback(Node*) {
    Navigation::quit();
}

void ExitDialog::menuCancelCallback(Node*) {
    isExitShowing_ = false;
    exitMaskLayer_->setVisible(false);
    exitLayer_->stopAllActions();
    // Hiding comes last in the sequence, so the shrink is seen; the mask is already gone by then.
    exitLayer_->runAction(act::sequence({act::scaleTo(kShrinkSeconds, kClosedScale), act::hide()}));
}

void ExitDialog::menuRateMeCallback(Node*) {
    engine::log("rate");
}

}  // namespace vortle
