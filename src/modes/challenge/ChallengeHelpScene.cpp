/*
 * Builds a strip of help pictures, one screen width apart, with page dots and a back button over a
 * fixed backdrop.
 */
#include "modes/challenge/ChallengeHelpScene.h"

#include "modes/challenge/HelpPages.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace {

constexpr int kDotsLift = 15;
constexpr int kBackButtonDrop = 90;

}  // namespace

bool ChallengeHelpScene::init() {
    AssetsHelper::addImage(helppages::kSheet);
    startMenuScreen();
    // Seen only while the pages slide.
    AssetsHelper::addImage(AssetsHelper::GAME_DIALOG_PLIST);
    // The backdrop goes onto the scene and not onto the strip that holds the pages.
    addPicture(this, "black.png", 0, Layout::centre());
    addPages(helppages::kCount, Layout::WIDTH, Layout::PAGE_DOT_Y + kDotsLift);
    for (int page = 0; page < helppages::kCount; ++page) {
        // Pages are placed from 0 but pictures count from 1, so page 1 shows picture 2, one width
        // to the right.
        addPicture(strip(), helppages::picture(page + 1), 0,
                   Layout::centre() + engine::Vec2(page * Layout::WIDTH, 0));
    }
    addBackButton(helppages::kBackButton, {Layout::BACK_LEVEL_X, Layout::BACK_LEVEL_Y - kBackButtonDrop});
    return true;
}

}  // namespace vortle
