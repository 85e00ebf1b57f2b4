/*
 * Fills in the shared season selection screen for the Puzzle campaign through its base
 * constructor.
 */
#include "modes/puzzle/WorldSelectScene.h"

#include "modes/puzzle/PuzzleCampaign.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

namespace {

// The numbered patterns pad to two digits, so 3 gives "world_select_03.png".
constexpr SeasonSelectScreen::Look kLook{
    .loadSheets = AssetsHelper::loadWorldSelectScene,
    .seasonPicture = "world_select_%02d.png",
    .seasonLift = 20,
    .comingPicture = "world_coming.png",
    .comingLift = -10,
    .unlockHint = "collect_en_%02d.png",
    .hintGap = 5,
    .showsLock = true,
    .showsSeasonStars = true,
};

}  // namespace

WorldSelectScene::WorldSelectScene() : SeasonSelectScreen("WorldSelectScene", kPuzzleCampaign, kLook) {}

}  // namespace vortle
