/*
 * Shows the levels of one season as pages of blocks and opens the one that is tapped. init picks
 * the season, then the heading, the pages and the blocks are built for it. Unlocked blocks are
 * kept in blocks_ in level order, and a tap is turned back into a level number by its index there.
 * Numbers on this screen run from 1 within the season; the season's base number is added wherever
 * a record or the campaign needs a level id.
 */
#include "modes/screens/select/LevelSelectScreen.h"

#include <algorithm>

#include "core/records/AchivementManager.h"
#include "core/records/Season.h"
#include "core/sprites/SpriteFactory.h"
#include "engine/scene/BatchNode.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/layout/BTouchHelper.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"
#include "services/util/U.h"

namespace vortle {

namespace {

using engine::Vec2;

// Row positions count from 0, so there is one row more than the highest position.
constexpr int kLevelsPerPage = Layout::LEVEL_MAX_COL * (Layout::LEVEL_MAX_ROW_POS + 1);
constexpr Vec2 kNumberLift{0, 6};

// Numbers start at 1, hence the subtraction. With 4 columns and 5 rows, number 27 has 26 before
// it: page 26 / 20 = 1, row 6 / 4 = 1, column 26 % 4 = 2. Each page lies one screen width to the
// right of the previous one, and rows run downwards.
Vec2 placeOf(int number) {
    const int page = (number - 1) / kLevelsPerPage;
    const int row = (number - 1) % kLevelsPerPage / Layout::LEVEL_MAX_COL;
    const int column = (number - 1) % Layout::LEVEL_MAX_COL;
    return {page * Layout::WIDTH + Layout::LEVEL_MIN_X + column * Layout::LEVEL_BLOCK_SIZE,
            Layout::LEVEL_MAX_Y - row * Layout::LEVEL_BLOCK_SIZE};
}

}  // namespace

bool LevelSelectScreen::init() {
    AssetsHelper::loadLevelScene();
    startMenuScreen();
    addBackdrop();
    addBackButton("back", {Layout::BACK_LEVEL_X, Layout::BACK_LEVEL_Y});
    // The modes share this setting, and not all have the same number of seasons.
    initWithSeasonId(std::clamp(GameConfig::getCurrentSeason(), 1, campaign_.seasonCount));
    return true;
}

void LevelSelectScreen::initWithSeasonId(int season) {
    season_ = season;
    addHeading();
    // This creates the strip that the blocks and numbers are added to, so it must come first. The
    // division drops any remainder, so a season has to fill whole pages for every level to be
    // within reach.
    addPages(levelids::kLevelsPerSeason / kLevelsPerPage, Layout::WIDTH, Layout::PAGE_DOT_Y);

    // The blocks lie beneath all the numbers, so that each kind is drawn in one go.
    auto* batch = engine::BatchNode::create();
    strip()->addChild(batch, 1);
    const int maxLevel = campaign_.seasonMaxLevel(season);
    for (int number = 1; number <= levelids::kLevelsPerSeason; ++number) {
        // Locked levels get a picture only. They are not added to blocks_, so a tap on one finds
        // nothing.
        if (number <= maxLevel) {
            addBlock(batch, number);
        } else {
            addPicture(batch, "level_lock.png", 0, placeOf(number));
        }
    }
}

void LevelSelectScreen::addStarsOfSeason(int y) {
    addStarTotal(contentLayer(),
                 AchivementManager::sharedAchivementManager()->getSeasonStar(campaign_.mode, season_),
                 Campaign::kStarsPerSeason, y);
}

int LevelSelectScreen::starsOf(int id) const {
    const int stars = AchivementManager::sharedAchivementManager()->getStar(campaign_.mode, id);
    // Keeps the count within what a level can have, whatever the record holds.
    return std::clamp(stars, 0, Campaign::kStarsPerLevel);
}

void LevelSelectScreen::addBlock(engine::Node* batch, int number) {
    engine::Node* block = addPicture(batch, "level_block.png", 0, placeOf(number));
    // Blocks must be added in ascending order without gaps, because onTap derives the level number
    // from the index.
    blocks_.push_back(block);
    addLabel(strip(), U::parseInt(number), AssetsHelper::FONT_DEFAULT, 2, block->position() + kNumberLift);

    engine::Node* stars = SpriteFactory::productLevelStar(starsOf(Season::getBaseNumber(season_) + number));
    stars->setPosition(stars->contentSize().centre());
    block->addChild(stars, 2);
}

bool LevelSelectScreen::onTap(Vec2 point) {
    // The point is already in the strip's coordinates, as the blocks are, so pages out of view
    // need no special care.
    const auto tapped = std::ranges::find_if(
        blocks_, [point](const engine::Node* block) { return BTouchHelper::isTouch(block, point); });
    if (tapped == blocks_.end()) return false;
    AudioManager::playButton();
    // The first block has index 0 and stands for level 1.
    goToGameScene(static_cast<int>(tapped - blocks_.begin()) + 1);
    return true;
}

void LevelSelectScreen::goToGameScene(int number) {
    // The level has to be set before the game opens, since the game scene asks the campaign which
    // one to play.
    campaign_.setCurrentLevel(Season::getBaseNumber(season_) + number);
    Navigation::openThroughLoading(campaign_.gameTarget);
}

}  // namespace vortle
