/*
 * Fills in the shared season selection screen for the Fantasy campaign and supplies its heading.
 * The constant look goes to the base constructor, while the heading is built later, when
 * addHeading calls createTitleBar2. Its tallies and star total both come from saved progress, not
 * from a play under way.
 */
#include "modes/fantasy/FantasyPackSelectScene.h"

#include "core/records/AchivementManager.h"
#include "modes/fantasy/BirdDisplayLayer.h"
#include "modes/fantasy/FantasyCampaign.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace {

constexpr SeasonSelectScreen::Look kLook{
    .loadSheets = AssetsHelper::loadFantasyWorldSelectScene,
    .seasonPicture = "fantasy_world_select_%02d.png",
    .seasonLift = -70,
    .comingPicture = "fantasy_world_coming.png",
    .comingLift = -70,
    .unlockHint = "fantasy_collect_en_%02d.png",
    .hintGap = 15,
    .showsLock = false,
    .showsSeasonStars = false,
};

}  // namespace

FantasyPackSelectScene::FantasyPackSelectScene()
    : SeasonSelectScreen("FantasyPackSelectScene", kFantasyCampaign, kLook) {}

engine::Node* FantasyPackSelectScene::createTitleBar2() {
    // The lookup passes no level id, so a count covers all levels; the pause panel of FantasyScene
    // passes one.
    const auto caught = BirdDisplayLayer::countAllKinds([](const char* name) {
        return AchivementManager::sharedAchivementManager()->getAllBirdByName(name);
    });
    auto* heading = BirdDisplayLayer::makeHeading(this, caught);
    addStarsOfAllSeasons(heading, Layout::TOTAL_STAR_Y);
    return heading;
}

}  // namespace vortle
