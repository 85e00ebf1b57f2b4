// The course of a level, from the set-up to leaving. The buttons are in GameSceneButtons.cpp.
#include "modes/screens/game/GameScene.h"

#include <algorithm>
#include <climits>

#include "core/level/LevelFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "modes/screens/panels/PausePanel.h"
#include "modes/track/SceneBridge.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/assets/TextFactory.h"
#include "services/host/GamePlatform.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

constexpr int kGameLayerZ = 1;
// Above the game at 1 and the buttons at 8, but below the panels at 12, so the mask dims play and
// leaves the panels bright.
constexpr int kMaskZ = 11;
constexpr int kMaskOpacity = 100;

constexpr const char* kPoll = "step";
constexpr float kPollSeconds = 0.2F;
constexpr float kFailedPanelDelay = 1;

}  // namespace

bool GameScene::init() {
    engine::log("%s init...", name());
    AssetsHelper::loadGameScene();
    gameLayer_ = makeGameLayer(LevelFactory::createLevel(style_.mode, currentLevel()));
    // Still true, because onEnter has to run to send the player to the menu. onExit makes the same
    // null test.
    if (!gameLayer_) return true;

    GamePlatform::sharedInstance()->addPlayTimes(style_.mode);
    AudioManager::setMusicType(MUSIC_TYPE_GAME);
    GameConfig::setGameMode(style_.mode);
    // Capping at INT_MAX - 1 before adding one keeps the counter from overflowing; it then stays
    // at INT_MAX.
    GameConfig::setPlayLevelTimes(std::min(GameConfig::getPlayLevelTimes(), INT_MAX - 1) + 1);
    restartClock();
    onLevelOpened();

    addChild(gameLayer_, kGameLayerZ);
    mask_ = addMask(kMaskOpacity);
    initPanels();
    initButtons();
    gameLayer_->bridge().setScene(this);
    gameLayer_->bridge().updateLevelName(engine::format("Level %d", levelNumber()));

    // Polling five times a second means that a level's end may be noticed up to about 0.2 seconds
    // late; leave() makes up for that with a last look.
    schedule(kPoll, kPollSeconds, [this](float) { step(); });
    setTouchEnabled(true);
    setKeysEnabled(style_.takesKeys);
    return true;
}

engine::Node* GameScene::addMask(int opacity) {
    Node* mask = engine::ColorLayer::create(engine::kBlack);
    mask->setOpacity(opacity);
    mask->setVisible(false);
    addChild(mask, kMaskZ);
    return mask;
}

Panel* GameScene::addPausePanel(const std::string& place, int nameInset, unsigned bestScore) {
    const std::string levelName = TextFactory::sharedInstance()->get("level_label") + " " + place;
    engine::log("[%s] level label:%s", name(), levelName.c_str());
    return pausePanel_ = addPanel<PausePanel>(levelName, nameInset, bestScore);
}

void GameScene::onEnter() {
    Screen::onEnter();
    if (!gameLayer_) Navigation::openThroughLoading(TARGET_SCENE_MENU);
}

void GameScene::onExit() {
    Screen::onExit();
    if (!gameLayer_) return;
    // After leave() this is a second call, so a mode's keepResult must be able to run twice
    // without saving the result twice.
    keepResult();
    gameLayer_->saveStatisticsData();
}

void GameScene::onTouchMoved(const engine::Touch& touch) {
    if (status_ == Status::Playing) gameLayer_->rotateShooter(touch.location);
}

void GameScene::onTouchEnded(const engine::Touch& touch) {
    if (status_ == Status::Playing) gameLayer_->tap(touch.location);
}

void GameScene::showSpotAdCallback() {
    GamePlatform::sharedInstance()->showSpotAD();
}

void GameScene::holdPlay() {
    gameLayer_->pausePlay();
    status_ = Status::Paused;
}

void GameScene::releasePlay() {
    status_ = Status::Playing;
    gameLayer_->resumePlay();
}

void GameScene::restartClock(int secondsPlayed) {
    // Sets the start back for a level already partly played: at second 1000 with 30 seconds played
    // it becomes 970, and calcPlayTime answers 30 at once.
    startTime_ = engine::wallclock::now() - secondsPlayed;
}

int GameScene::calcPlayTime() const {
    // The wall clock can be set back during play, which would give a negative time; the clamp
    // makes that 0 and also keeps a huge span within int.
    return static_cast<int>(std::clamp<std::int64_t>(engine::wallclock::now() - startTime_, 0, INT_MAX));
}

int GameScene::spareSeconds() const {
    const int played = calcPlayTime();
    // A normal time of 90 with 60 played leaves 30; with 90 or more played it leaves 0, never a
    // negative bonus.
    return level().getNormalTime() > played ? level().getNormalTime() - played : 0;
}

// Cleared and Failed are final: once the status is either, polling does nothing, so an end is
// handled once.
void GameScene::step() {
    // A shot in flight can end the level during a pause.
    if (status_ == Status::Playing || status_ == Status::Paused) checkLevelEnd();
}

void GameScene::checkLevelEnd() {
    // Cleared is tested first, so a board with both flags set counts as won. A win has two stages:
    // the status and onLevelWon come now, while the mask, the sound and the panel wait for
    // levelCleared, after the rest bonus.
    if (gameLayer_->isCleared()) {
        status_ = Status::Cleared;
        onLevelWon();
        gameLayer_->showRestScore();
    } else if (gameLayer_->isFailed()) {
        levelFailed();
    }
}

void GameScene::levelCleared() {
    // The bonus may finish after another screen has been asked for; the panel and its sound are
    // then dropped.
    if (isLeaving_) return;
    mask_->setVisible(true);
    AudioManager::stopSounds();
    AudioManager::playWin();
    showLevelCleared();
}

void GameScene::levelFailed() {
    // From here on touches and pausing are refused, although the panel appears only a second
    // later.
    status_ = Status::Failed;
    onLevelLost();
    AudioManager::stopSounds();
    engine::log("gamePlayTime:%d", calcPlayTime());
    runAction(engine::act::after(kFailedPanelDelay, [this] { levelFailedCallback(); }));
    AudioManager::playLose();
}

void GameScene::levelFailedCallback() {
    mask_->setVisible(true);
    // Needs a panel given through setFailedPanel beforehand; a mode without one has to override
    // this method.
    failedPanel_->popIn([this] { levelFailedFinalCallback(); });
}

bool GameScene::leave() {
    // Sets the flag and reads its old value together, so a second request finds true and is turned
    // down.
    if (std::exchange(isLeaving_, true)) return false;
    // Catches an end that came after the last poll, so that keepResult below can still count it.
    // Polling stops only after this look.
    step();
    unschedule(kPoll);
    keepResult();
    return true;
}

void GameScene::unloadMap(const Level& played) const {
    if (style_.keepsFirstMap && played.getId() == 1) return;
    for (const std::string& picture : played.getTextures()) {
        engine::TextureCache::instance().remove(AssetsHelper::getImageFileName(picture));
    }
}

void GameScene::deleOldLevel() const {
    const int arcadeLevel = GameConfig::getArcadeCurrentLevel();
    // Level 1 has no predecessor, so nothing is freed. At level 5, level 4 is created anew just to
    // learn the names of its textures.
    if (arcadeLevel > 1) unloadMap(LevelFactory::createLevel(style_.mode, arcadeLevel - 1));
}

}  // namespace vortle
