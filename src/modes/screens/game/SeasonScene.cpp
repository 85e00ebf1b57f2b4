/*
 * Builds the pause, cleared, failed and rating panels of a season level and handles what their
 * buttons do. When a level is cleared, the cleared panel pops in, and its callback saves the
 * record, has the mode write its numbers and starts the stars. The outcome is held in result_,
 * which stays empty until a cleared play has been saved and so keeps it from being saved twice.
 * The buttons that change scene first ask leaveByButton and do nothing when it refuses.
 */
#include "modes/screens/game/SeasonScene.h"

#include <algorithm>

#include "core/records/AchivementManager.h"
#include "engine/base/Log.h"
#include "modes/track/SceneBridge.h"
#include "services/assets/AudioManager.h"
#include "services/host/GamePlatform.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"
#include "services/ui/Buttons.h"

namespace vortle {

namespace {

using engine::MenuItem;
using engine::Vec2;

/// The level's name sits lower on a pause panel that has no best score to show.
constexpr int kLoneNameDrop = 23;
// The replay button's place, from which the other pause buttons are laid out.
constexpr Vec2 kPauseReplayOffset{0, -15};

constexpr int kRateMaskOpacity = 220;
// The two rating buttons sit at mirrored places, 140 to either side of the centre and 180 below
// it.
constexpr Vec2 kRateOffset{140, -180};
constexpr Vec2 kNoThanksOffset{-140, -180};
constexpr float kRateSlideSeconds = 1;

constexpr float kReplayFade = 1;
constexpr float kNextLevelFade = 0.1F;

}  // namespace

SeasonScene::SeasonScene(const char* name, const Campaign& campaign, const Style& style,
                         const PanelStyle& panelStyle)
    : GameScene(name, style), campaign_(campaign), panelStyle_(panelStyle) {}

unsigned SeasonScene::bestScore() const {
    return AchivementManager::sharedAchivementManager()->getScore(campaign_.mode, level().getId());
}

void SeasonScene::initPanels() {
    initPauseLayer();
    initLevelClearedLayer();
    initLevelFailedLayer();
    initRatemeLayer();
}

void SeasonScene::initPauseLayer() {
    // Without a best score the inset grows by kLoneNameDrop, on top of the usual gap and the
    // mode's own drop.
    const int nameInset =
        Layout::PAUSE_PUZZLE_LEVEL_GAP + panelStyle_.pauseNameDrop + (bestScore() == 0 ? kLoneNameDrop : 0);
    // Season and number within it, so level 7 of season 2 reads "2-7".
    const std::string place = engine::format("%d-%d", levelids::seasonOf(currentLevel()), levelNumber());
    pausePanel_ = addPausePanel(place, nameInset, bestScore());

    auto* replay = makeButton("replay", this, &SeasonScene::menuReplayCallback);
    auto* home = makeHomeButton();
    auto* play = makePlayButton();
    auto* sound = makeSoundButton();
    auto* selectLevel = makeButton("select_level", this, &SeasonScene::menuSelectLevelCallback);
    auto* music = makeMusicButton();
    constexpr int kGap = Layout::LAYER_PAUSE_WORD_GAP;
    // Replay is placed first and the rest hang from it: home to its left, play to its right, sound
    // under home, then select level and music in a row after sound. A button must have its place
    // before another is laid out from it, so this order matters.
    replay->setPosition(Layout::centre() + kPauseReplayOffset);
    LayoutUtils::outCentreLeft(replay, home, kGap, 0);
    LayoutUtils::outCentreRight(replay, play, kGap, 0);
    LayoutUtils::outCentreBottom(home, sound, kGap, 0);
    LayoutUtils::outCentreRight(sound, selectLevel, kGap, 0);
    LayoutUtils::outCentreRight(selectLevel, music, kGap, 0);
    pausePanel_->addMenu({replay, home, play, sound, selectLevel, music}, 2);
}

void SeasonScene::initLevelClearedLayer() {
    clearedPanel_ = addPanel<ClearedPanel>();
    fillClearedPanel(*clearedPanel_);
    // The last level of a season gets no next button, although keepResult still unlocks the level
    // after it when there is one.
    addEndButtons(*clearedPanel_, levelids::numberOf(level().getId()) < levelids::kLevelsPerSeason);
}

void SeasonScene::initLevelFailedLayer() {
    auto* panel = addPanel<Panel>();
    panel->addTitle("level_failed.png");
    fillFailedPanel(*panel);
    const int id = level().getId();
    // After a failure the next level is offered only if it is already unlocked, since this play
    // unlocks nothing. hasLevelAfter is asked first, so the unlock check isn't made for a level
    // that doesn't exist.
    addEndButtons(*panel, campaign_.hasLevelAfter(id) && campaign_.isLevelUnlocked(id + 1));
    setFailedPanel(panel);
}

void SeasonScene::addEndButtons(Panel& panel, bool offersNextLevel) {
    // Null leaves the right-hand place of the row empty.
    auto* next =
        offersNextLevel ? makeButton("next_level", this, &SeasonScene::menuNextLevelCallback) : nullptr;
    panel.addBottomButtons(makeButton("select_level", this, &SeasonScene::menuSelectLevelCallback),
                           makeButton("replay", this, &SeasonScene::menuReplayCallback), next,
                           Layout::LEVEL_LAYER_BOTTOM_GAP + panelStyle_.endButtonsLift);
}

void SeasonScene::initRatemeLayer() {
    rateMask_ = addMask(kRateMaskOpacity);
    ratePanel_ = addPanel<Panel>("rate_bg.png");
    auto* rate = MenuItem::createWithFrameNames("rate_me.png", "rate_me_selected.png",
                                                std::bind_front(&SeasonScene::menuRatemeCallback, this));
    auto* noThanks = MenuItem::createWithFrameNames(
        "no_thanks.png", "no_thanks_selected.png", std::bind_front(&SeasonScene::menuNothanksCallback, this));
    placeRateButtons(rate, noThanks);
    ratePanel_->addMenu({rate, noThanks}, 2);
}

void SeasonScene::placeRateButtons(Node* rate, Node* noThanks) const {
    rate->setPosition(Layout::centre() + kRateOffset);
    noThanks->setPosition(Layout::centre() + kNoThanksOffset);
}

void SeasonScene::showLevelCleared() {
    // This has to come before the pop-in, whose callback saves the new record; afterwards
    // bestScore could no longer tell the old best.
    prepareClearedPanel();
    clearedPanel_->popIn([this] { levelClearedCallback(); });
}

void SeasonScene::levelClearedCallback() {
    // Saving comes first because it fills result_, which the next line dereferences, and
    // isNewHighScore_, which decides on the badge. If the result was kept earlier, the call
    // changes nothing and the first outcome is shown.
    keepResult();
    showResult(*result_);
    clearedPanel_->showStars(gameLayer()->getCollectStarMap(), isNewHighScore_);
    // An unused entry of rateLevels is an empty optional, which never equals a level's id. A level
    // either asks for a rating or calls showSpotAdCallback, not both.
    if (std::ranges::count(panelStyle_.rateLevels, std::optional(level().getId())) > 0) {
        showRateMeLayer();
    } else {
        showSpotAdCallback();
    }
}

void SeasonScene::keepResult() {
    // A play that isn't cleared leaves no record, and a second call returns here, so createRecord
    // runs once per cleared play.
    if (status() != Status::Cleared || result_) return;
    result_ = createRecord();
    // The comparison must precede the save below. Once saved, this play could be its own best, and
    // a strict comparison would then fail.
    isNewHighScore_ = beats(result_->score, bestScore());

    const int id = level().getId();
    AchivementManager::sharedAchivementManager()->save(campaign_.mode, id, *result_);
    campaign_.setCurrentLevel(id);
    // Clearing level 12, for example, passes 13 as the season's highest level. After the final
    // level there is nothing to unlock.
    if (campaign_.hasLevelAfter(id)) campaign_.setSeasonMaxLevel(id + 1);
    engine::log("Current Max Season : %d", campaign_.unlockSeasons());
}

void SeasonScene::showRateMeLayer() {
    rateMask_->setVisible(true);
    ratePanel_->slideIn(kRateSlideSeconds);
}

void SeasonScene::levelFailedFinalCallback() {
    showSpotAdCallback();
}

void SeasonScene::menuReplayCallback(MenuItem* /*sender*/) {
    if (!leaveByButton()) return;
    gameLayer()->bridge().setBarPercentage();
    Navigation::fadeTo(campaign_.gameScene, kReplayFade);
}

// The campaign's current level is moved on before the fade, because the game scene takes its level
// from there. The old level's map is unloaded here but not on replay, which plays the same level
// again.
void SeasonScene::menuNextLevelCallback(MenuItem* /*sender*/) {
    if (!leaveByButton()) return;
    const int id = level().getId();
    if (campaign_.hasLevelAfter(id)) campaign_.setCurrentLevel(id + 1);
    gameLayer()->bridge().setBarPercentage();
    unloadMap(level());
    Navigation::fadeTo(campaign_.gameScene, kNextLevelFade);
}

void SeasonScene::menuSelectLevelCallback(MenuItem* /*sender*/) {
    // The game may have been opened by "continue", after another mode's entry was last used.
    GameConfig::setCurrentGameMode(campaign_.mode);
    engine::log("m_status menuSelectLevelCallback:%d", static_cast<int>(status()));
    // The mode above has been set by now, so it stays set even when leaving is refused.
    if (!leaveByButton()) {
        engine::log("run here");
        return;
    }
    AudioManager::stopMusic();
    Navigation::openThroughLoading(campaign_.seasonSelectTarget);
}

void SeasonScene::menuRatemeCallback(MenuItem* sender) {
    // The prompt is closed first, so that the player comes back to the cleared panel and not to
    // the question.
    menuNothanksCallback(sender);
    GamePlatform::sharedInstance()->rateMe();
}

void SeasonScene::menuNothanksCallback(MenuItem* /*sender*/) {
    // The mask is a node of its own beside the panel, so each has to be hidden.
    rateMask_->setVisible(false);
    ratePanel_->setVisible(false);
}

}  // namespace vortle
