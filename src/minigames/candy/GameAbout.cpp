/*
 * Stacks a background, a turned board, the credits and a title in init, and adds a back button
 * whose callback turns back to a newly made GameMenu scene.
 */
#include "minigames/candy/GameAbout.h"

#include "engine/scene/Sprite.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Menu.h"
#include "minigames/candy/GameMenu.h"
#include "minigames/candy/Screens.h"

namespace candy {
namespace {

enum ZOrder { kBackgroundZ = 0, kBoardZ = 2, kFrontZ = 3 };
enum Tag { kBackgroundTag = 0, kBoardTag = 2, kTitleTag = 3, kMenuTag = 4 };

constexpr float kMargin = 20;

// The label's box is wider than the board, so the lines are broken by hand.
constexpr std::string_view kCredits =
    "Vortle Run\n"
    "\n"
    "Tap to jump over the water\n"
    "and catch the stars.\n"
    "\n"
    "Programming: the Vortle team\n"
    "Art: the Vortle team\n"
    "Publisher: the Vortle project";

engine::Node* makeCredits() {
    auto* credits = engine::TrueTypeLabel::create(kCredits, "Marker Felt", 20);
    credits->setBox({400, 400});
    // Anchored at its top left corner, the box hangs from (100, 260) and reaches right to 500 and
    // down to -140, so the text starts at a fixed height and runs downwards.
    credits->setAnchor({0, 1});
    credits->setColor(engine::kBlack);
    credits->setPosition({100, 260});
    return credits;
}

}  // namespace

bool GameAbout::init() {
    const engine::Size window = contentSize();

    auto* background = makePicture("back_1.png", window.centre());
    background->setScale(0.6F);
    addChild(background, kBackgroundZ, kBackgroundTag);

    auto* board = makePicture("tb.png", window.centre());
    // A quarter turn, so the picture's height runs across the window.
    board->setRotation(90);
    addChild(board, kBoardZ, kBoardTag);

    addChild(makeCredits(), kFrontZ);
    addChild(makePicture("about.png", {window.width / 2, window.height - kMargin}), kFrontZ, kTitleTag);

    backItem_ = makeButton("backA.png", "backB.png", {window.width - kMargin, window.height - kMargin},
                           menuBackCallback);
    // A disabled item accepts no touches, and init does not enable it again; the field keeps it
    // within reach for that.
    backItem_->setEnabled(false);
    // The menu sits at the origin because the button was placed in window coordinates.
    addChild(engine::Menu::createAtOrigin({backItem_}), kFrontZ, kMenuTag);
    return true;
}

void GameAbout::menuBackCallback(engine::MenuItem*) {
    turnBackTo(GameMenu::scene());
}

}  // namespace candy
