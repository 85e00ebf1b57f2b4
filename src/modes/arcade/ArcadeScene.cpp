/*
 * Runs one Arcade level from its opening to the next scene, and settles what the saved run keeps
 * on each way out. makeGameLayer creates board_, on which most later steps rely. checkLevelEnd
 * separates a lost life, which restarts the level, from a real end, whose result keepResult books
 * before a panel shows it. While the scene is on screen the session holds a callback that saves
 * the state.
 */
#include "modes/arcade/ArcadeScene.h"

#include "engine/base/Log.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeRun.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/arcade/ArcadeStatistics.h"
#include "modes/arcade/GameOverPanel.h"
#include "modes/arcade/LevelUpPanel.h"
#include "modes/arcade/LifeActions.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"
#include "services/ui/Buttons.h"

namespace vortle {

namespace {

using engine::MenuItem;

constexpr GameScene::Style kStyle{
    .mode = GAME_MODE_ARCADE,
    .pauseButton = {0, Layout::DOUBLE_Y},
    .doubleButton = {0, Layout::DOUBLE_Y},
    .offersDoubleSpeed = false,
    .takesKeys = true,
    .keepsFirstMap = true,
};

constexpr engine::Vec2 kPauseHomeOffset{-67, 0};
constexpr int kPauseSecondRowShift = -55;

constexpr float kNextLevelFade = 1;
constexpr float kRestartFade = 0.5F;

ArcadeSessionManager& session() {
    return *ArcadeSessionManager::sharedArcadeSessionManager();
}

}  // namespace

ArcadeScene::ArcadeScene() : GameScene("ArcadeScene", kStyle) {}

int ArcadeScene::currentLevel() const {
    return GameConfig::getArcadeCurrentLevel();
}

TrackLayer* ArcadeScene::makeGameLayer(const Level& level) {
    // create gives null for a level that cannot be played, which is why onEnterTransitionFinished
    // tests board_ before it registers the callback.
    return board_ = ArcadeGameLayer::create(level);
}

void ArcadeScene::onLevelOpened() {
    showSpotAdCallback();
    AudioManager::stopMusic();
    AudioManager::playGameMusic();
    // Needs the board to exist already: creating it settles whether the session's seconds are
    // those of a resumed level or 0.
    restartClock(session().getExpendTime());
}

void ArcadeScene::onEnterTransitionFinished() {
    GameScene::onEnterTransitionFinished();
    if (board_) session().setParentScene([this] { saveGameState(); });
}

void ArcadeScene::onExit() {
    GameScene::onExit();
    // The callback captures this scene, so it must be gone before the scene is.
    session().setParentScene({});
}

void ArcadeScene::initPanels() {
    initPauseLayer();
    levelUpPanel_ = addPanel<LevelUpPanel>(level().getId() < ArcadeRun::kLastLevel);
    gameOverPanel_ = addPanel<GameOverPanel>(GameConfig::getArcadeBestScore());
    gameOverPanel_->addBottomButtons(
        makeHomeButton(), makeButton("replay", this, &ArcadeScene::menuReplayCallback),
        makeButton("rank", this, &ArcadeScene::menuRankCallback), Layout::LEVEL_LAYER_BOTTOM_GAP);
    setFailedPanel(gameOverPanel_);
    engine::log("finish init");
}

void ArcadeScene::initPauseLayer() {
    // Single Arcade levels have no records, so there is no best score to show.
    Panel* panel = addPausePanel(std::to_string(level().getId()), Layout::PAUSE_PUZZLE_LEVEL_GAP, 0);
    auto* home = makeHomeButton();
    auto* play = makePlayButton();
    auto* sound = makeSoundButton();
    auto* music = makeMusicButton();
    auto* records = makeButton("rank", this, &ArcadeScene::menuRankCallback);
    constexpr int kGap = Layout::LAYER_PAUSE_WORD_GAP;
    // The buttons are placed from one another, so the order counts: play and sound need home,
    // music needs sound, and records needs music.
    home->setPosition(Layout::centre() + kPauseHomeOffset);
    LayoutUtils::outCentreRight(home, play, 2 * kGap, 0);
    LayoutUtils::outCentreBottom(home, sound, kGap, kPauseSecondRowShift);
    LayoutUtils::outCentreRight(sound, music, kGap, 0);
    LayoutUtils::outCentreRight(music, records, kGap, 0);
    panel->addMenu({home, play, sound, music, records}, 2);
}

bool ArcadeScene::canPause() const {
    return GameScene::canPause() && !board_->getIsExitClosed();
}

void ArcadeScene::onPaused() {
    AudioManager::playButton();
}

void ArcadeScene::checkLevelEnd() {
    // A lost life does not mark the board as failed, so it is caught here ahead of the base class.
    // If the board is cleared as well, the base class handles the end and no restart follows.
    if (board_->isLifeLost() && !board_->isCleared()) {
        loseLife();
    } else {
        GameScene::checkLevelEnd();
    }
}

void ArcadeScene::loseLife() {
    // Cleared first, so that another checkLevelEnd during the animation does not start this again.
    // The count passed on below is already reduced, since exitFinished stored it.
    board_->clearLifeLost();
    ArcadeRun::loseLife(board_->getAllScore());
    liveSubAction(this, GameConfig::getPlayLive(), [this] { liveparticleCallback(); });
}

void ArcadeScene::liveparticleCallback() {
    if (!leave()) return;
    // Points that were still in the air may have moved the saved bar since.
    ArcadeRun::dropLevelProgress();
    Navigation::fadeTo(SceneId::Arcade, kRestartFade);
}

void ArcadeScene::onLevelWon() {
    // The score and the next level are written later, in levelUp. Until then the saved run still
    // names this level, but without its old chains.
    ArcadeRun::dropLevelProgress();
}

void ArcadeScene::onLevelLost() {
    ArcadeRun::dropLevelProgress();
    // Replaces the negative count that exitFinished stored. ArcadeRun::finish does not do this.
    ArcadeRun::restoreLives();
}

void ArcadeScene::keepResult() {
    // finalScore_ also marks the result as booked. A second pass would add the time bonus again or
    // enter the run twice.
    if (finalScore_) return;
    if (status() == Status::Cleared) {
        levelUp();
    } else if (status() == Status::Failed) {
        finalScore_ = board_->getAllScore();
        medal_ = ArcadeRun::finish(level().getId(), *finalScore_);
    }
}

void ArcadeScene::levelUp() {
    engine::log("gamePlayTime:%d", calcPlayTime());
    const int spare = spareSeconds();
    const int total = ArcadeStatistics::countTotalScore(spare, static_cast<int>(board_->getAllScore()));
    engine::log("finalScore:%d", total);
    // The same formula with a score of 0 leaves the bonus for the spare seconds, which the panel
    // shows apart from the total.
    timeBonus_ = ArcadeStatistics::countTotalScore(spare, 0);
    finalScore_ = static_cast<unsigned>(total);
    // The answer is the number of lives before the gift: going from 2 to 3 passes 2 to
    // liveAddAction. Without a gift there is no animation.
    if (const auto icon = ArcadeRun::levelUp(level().getId(), *finalScore_)) liveAddAction(this, *icon);
}

void ArcadeScene::showLevelCleared() {
    // Must come first, because showLbScore dereferences finalScore_, which is empty until the
    // result is booked.
    keepResult();
    showLbScore();
}

void ArcadeScene::showLbScore() {
    board_->bridge().updateFrameScore(static_cast<int>(*finalScore_));
    levelUpPanel_->show(*finalScore_, timeBonus_, [this] { goToNextLevel(); });
}

void ArcadeScene::goToNextLevel() {
    if (!leave()) return;
    // Needed although onLevelWon did the same: a frame update since then may have saved the bar
    // again.
    ArcadeRun::dropLevelProgress();
    // liveparticleCallback leaves the map loaded, since the same level follows there.
    unloadMap(level());
    Navigation::fadeTo(SceneId::Arcade, kNextLevelFade);
}

void ArcadeScene::levelFailedFinalCallback() {
    keepResult();
    gameOverPanel_->showResult(*finalScore_, medal_);
}

void ArcadeScene::saveGameState() {
    // The seconds go in first, because board_->save() has the session save itself.
    session().setExpendTime(calcPlayTime());
    board_->save();
}

void ArcadeScene::menuHomeCallback(MenuItem* sender) {
    // The home button is also on the game over panel, where the status is not Paused and the run
    // has already been reset.
    if (status() == Status::Paused) saveGameState();
    GameScene::menuHomeCallback(sender);
}

void ArcadeScene::menuRankCallback(MenuItem* /*sender*/) {
    if (!leave()) return;
    AudioManager::playButton();
    // Needs no look at the status, as save() skips a level that is won or lost.
    saveGameState();
    Navigation::openThroughLoading(TARGET_SCENE_ARCADE_ACHIVEMENT);
}

void ArcadeScene::menuReplayCallback(MenuItem* /*sender*/) {
    // By now finish has set level 1 and onLevelLost has restored the lives, so opening the same
    // scene starts a new run.
    if (leaveByButton()) Navigation::fadeTo(SceneId::Arcade, kRestartFade);
}

}  // namespace vortle
