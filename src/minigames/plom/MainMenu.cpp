/*
 * Builds the title screen and replaces it with a newly made game scene on Start, so each game
 * begins with an empty well and a fresh score.
 */
#include "minigames/plom/MainMenu.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "minigames/plom/GameScene.h"
#include "minigames/plom/Widgets.h"

namespace plom {
namespace {

constexpr float kTitleSize = 100;
constexpr float kCreditScale = 0.2F;

}  // namespace

bool MainMenu::init() {
    addChild(makeBackdrop("blocks/title.png"));
    addChild(makeLabel("Plumo", kHandwriting, kTitleSize, engine::kWhite, {0.5, 0.6}));

    auto* credit = makeLabel("GAME BY Nelvra", kHandwriting, kTitleSize, engine::kWhite, {0.5, 0.5});
    // Set at size 100 and scaled by 0.2, the credit appears at about size 20.
    credit->setScale(kCreditScale);
    addChild(credit);

    addChild(
        engine::Menu::createAtOrigin({makeTextButton("Start", engine::kWhite, {0.5, 0.3}, menuCallBack)}));
    return true;
}

void MainMenu::menuCallBack(engine::Node*) {
    engine::Director::instance().replaceScene(GameScene::createScene());
}

}  // namespace plom
