/*
 * Supplies the common season screen with this mode's campaign and look, and adds no behaviour of
 * its own.
 */
#include "modes/challenge/ChallengeWorldSelectScene.h"

#include "modes/challenge/ChallengeCampaign.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

namespace {

// The picture names are patterns padded to two digits, so number 3 gives goal_world_select_03.png.
// The sheets' loader is passed as a function, not called here.
constexpr SeasonSelectScreen::Look kLook{
    .loadSheets = AssetsHelper::loadGoalWorldSelectScene,
    .seasonPicture = "goal_world_select_%02d.png",
    .seasonLift = -70,
    .comingPicture = "goal_world_coming.png",
    .comingLift = -70,
    .unlockHint = "goal_collect_en_%02d.png",
    .hintGap = 15,
    .showsLock = true,
    .showsSeasonStars = false,
};

}  // namespace

ChallengeWorldSelectScene::ChallengeWorldSelectScene()
    : SeasonSelectScreen("ChallengeWorldSelectScene", kChallengeCampaign, kLook) {}

}  // namespace vortle
