/*
 * Hands the campaign to the common level screen, which does the work; the override of starsOf only
 * logs the mode and the stars and passes the inherited count on unchanged.
 */
#include "modes/challenge/ChallengeLevelScene.h"

#include "engine/base/Log.h"
#include "modes/challenge/ChallengeCampaign.h"

namespace vortle {

ChallengeLevelScene::ChallengeLevelScene() : LevelSelectScreen("ChallengeLevelScene", kChallengeCampaign) {}

int ChallengeLevelScene::starsOf(int id) const {
    const int stars = LevelSelectScreen::starsOf(id);
    engine::log("ChallengeLevelScene m_gameMode:%d", static_cast<int>(kChallengeCampaign.mode));
    engine::log("ChallengeLevelScene star:%d", stars);
    return stars;
}

}  // namespace vortle
