/*
 * Plays a Fantasy level on top of ScoredScene and adds bird tallies to the pause panel, the
 * cleared panel and the record. makeGameLayer keeps the board in board_, which createRecord and
 * the cleared panel read for the birds of this play, whereas the pause panel reads the saved
 * records. Both panels go through addTally, which picks a grid by the number of kinds.
 */
#include "modes/fantasy/FantasyScene.h"

#include <algorithm>

#include "core/records/AchivementManager.h"
#include "engine/base/Log.h"
#include "modes/fantasy/BirdDisplayLayer.h"
#include "modes/fantasy/FantasyCampaign.h"
#include "modes/fantasy/FantasyGameLayer.h"

namespace vortle {

namespace {

constexpr GameScene::Style kStyle{
    .mode = GAME_MODE_FANTASY,
    .pauseButton = {2, 114},
    .doubleButton = {5, 119},
    .offersDoubleSpeed = true,
    .takesKeys = true,
    .keepsFirstMap = false,
};

constexpr SeasonScene::PanelStyle kPanelStyle{
    .pauseNameDrop = 0, .endButtonsLift = 0, .rateLevels = {10, 31}};

/// For up to two kinds of bird, for three, for four and for more.
using Grids = std::array<BirdDisplayLayer::Grid, 4>;
constexpr int kKindsInFirstGrid = 2;
constexpr Grids kPauseGrids{
    {{1, 2, {200, 712}, 120}, {1, 4, {160, 712}, 100}, {1, 4, {130, 712}, 100}, {2, 4, {130, 726}, 100}}};
constexpr Grids kClearedGrids{
    {{1, 2, {200, 455}, 120}, {1, 4, {160, 455}, 120}, {1, 4, {130, 455}, 100}, {2, 4, {130, 480}, 100}}};

void addTally(Panel& panel, const BirdDisplayLayer::Tallies& tallies, const Grids& grids) {
    auto* display = BirdDisplayLayer::make(tallies);
    // The signed size lets small tallies go below zero instead of wrapping round: 0 kinds give -2,
    // clamped to grid 0; 3 kinds give grid 1; 7 kinds give 5, clamped to grid 3.
    display->buildUI(
        grids[std::clamp<std::ptrdiff_t>(std::ssize(tallies) - kKindsInFirstGrid, 0, grids.size() - 1)]);
    panel.addChild(display, 2);
}

}  // namespace

FantasyScene::FantasyScene() : ScoredScene("FantasyScene", kFantasyCampaign, kStyle, kPanelStyle) {}

TrackLayer* FantasyScene::makeGameLayer(const Level& level) {
    engine::log("FantasyScene m_levelId:%d", currentLevel());
    // A null board ends GameScene::init before the panels are built, so the tallies are not asked
    // for.
    return board_ = FantasyGameLayer::create(level);
}

void FantasyScene::initPanels() {
    // The base goes first, because the tally is added to a pause panel that has to exist by then.
    ScoredScene::initPanels();
    createBirdDisplay2Pause();
}

void FantasyScene::prepareClearedPanel() {
    ScoredScene::prepareClearedPanel();
    createBirdDisplay2Success();
}

Record FantasyScene::createRecord() {
    Record record = ScoredScene::createRecord();
    for (const auto& [bird, count] : board_->getBeiBuBird()) {
        // A name without an index in BirdConfig has no slot in the record and is left out.
        if (const auto kind = BirdConfig::indexOf(bird)) record.birds[*kind] = count;
    }
    return record;
}

void FantasyScene::createBirdDisplay2Pause() {
    auto tallies = BirdDisplayLayer::countAllKinds([this](const char* name) {
        return AchivementManager::sharedAchivementManager()->getBirdByName(name, level().getId());
    });
    // Kinds never caught drop out before the grid is chosen, so the layout fits the ones that
    // remain.
    std::erase_if(tallies, [](const auto& tally) { return tally.second <= 0; });
    addTally(pausePanel(), tallies, kPauseGrids);
}

void FantasyScene::createBirdDisplay2Success() {
    addTally(clearedPanel(), board_->getBeiBuBird(), kClearedGrids);
}

}  // namespace vortle
