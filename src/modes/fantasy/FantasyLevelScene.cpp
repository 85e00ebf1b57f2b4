/*
 * Adds a heading of season stars and bird tallies to the common level screen.
 */
#include "modes/fantasy/FantasyLevelScene.h"

#include "core/records/AchivementManager.h"
#include "modes/fantasy/FantasyCampaign.h"
#include "services/layout/Layout.h"

namespace vortle {

FantasyLevelScene::FantasyLevelScene() : LevelSelectScreen("FantasyLevelScene", kFantasyCampaign) {}

void FantasyLevelScene::addHeading() {
    addStarsOfSeason(Layout::TOTAL_STAR_Y);
    // The counts join the content layer, while makeHeading puts their board on this screen.
    contentLayer()->addChild(BirdDisplayLayer::makeHeading(this, getBirdMap()), 1);
}

// The counts are those saved for the season on show.
BirdDisplayLayer::Tallies FantasyLevelScene::getBirdMap() const {
    return BirdDisplayLayer::countAllKinds([this](const char* name) {
        return AchivementManager::sharedAchivementManager()->getSeasonBirdByName(season(), name);
    });
}

}  // namespace vortle
