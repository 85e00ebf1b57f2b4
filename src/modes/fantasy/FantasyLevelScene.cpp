#include "modes/fantasy/FantasyLevelScene.h"

#include "core/records/AchivementManager.h"
#include "modes/fantasy/BirdDisplayLayer.h"
#include "modes/fantasy/FantasyCampaign.h"
#include "services/layout/Layout.h"

namespace vortle {

FantasyLevelScene::FantasyLevelScene() : LevelSelectScreen("FantasyLevelScene", kFantasyCampaign) {}

void FantasyLevelScene::addHeading() {
    addStarsOfSeason(Layout::TOTAL_STAR_Y);
    const auto caughtInPack = [this](const char* name) {
        return AchivementManager::sharedAchivementManager()->getSeasonBirdByName(season(), name);
    };
    contentLayer()->addChild(BirdDisplayLayer::makeHeading(caughtInPack), 1);
}

}  // namespace vortle
