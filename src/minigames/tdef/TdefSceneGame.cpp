/*
 * Runs one game from set-up to end. init resets the shared values, builds the children, loads the
 * map and tables of the current level and schedules step. Each frame, step looks for an end, moves
 * the battle on and, while the game is still being played, sends monsters. DataManager's count of
 * living monsters ties these together: it holds back the next wave and helps to tell when the game
 * is won.
 */
#include "minigames/tdef/TdefSceneGame.h"

#include "engine/base/Log.h"
#include "minigames/tdef/Depth.h"
#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/data/DataManager.h"
#include "minigames/tdef/ui/ExitPanel.h"
#include "minigames/tdef/ui/PauseControl.h"
#include "minigames/tdef/ui/Tips.h"
#include "minigames/tdef/ui/TowerMenu.h"

namespace tdef {
namespace {

constexpr float kMusicVolume = 1.5F;

}  // namespace

TdefSceneGame::TdefSceneGame()
    : hud_(engine::make<Hud>()),
      battle_(*this, *hud_),
      shop_(*this, tables_, *hud_, battle_),
      waves_(tables_) {}

bool TdefSceneGame::init() {
    TdefAudioManager::PlayBGM(sounds::kBattleMusic, kMusicVolume);
    // Must come before the first step: a count of monsters left over from an earlier game would
    // hold back the waves.
    DataManager::initGame();
    initNode();
    initUI();
    initTouch();
    board_ = Board::initMap(*this, DataManager::level_current);
    tables_ = Tables::LoadInfo(DataManager::level_current);
    scheduleEveryFrame("step", [this](float seconds) { step(seconds); });
    return true;
}

void TdefSceneGame::initNode() {
    // Centred on the screen's corner, so twice its size.
    auto* mask = engine::Sprite::createWithFile("UI/mask.png");
    mask->setContentSize({2 * contentSize().width, 2 * contentSize().height});
    addChild(mask, depth::kMask);

    menuNode_ = engine::make<TowerMenu>(shop_, speed_, *mask);
    addChild(menuNode_, depth::kControls);
}

void TdefSceneGame::initUI() {
    hud_->showValues();
    addChild(hud_, depth::kControls);
    addChild(engine::make<PauseControl>(speed_, *this), depth::kControls);
}

void TdefSceneGame::onExit() {
    GameSpeed::restore();
}

void TdefSceneGame::onTouchEnded(const engine::Touch& touch) {
    if (speed_.isPaused()) dismissTips(*this);
    menuNode_->DetectorVecTowebase(board_, touch.location);
}

void TdefSceneGame::step(float seconds) {
    if (state_ == State::Playing) checkForEnd();
    // The battle moves on even after the end, but no new monsters come. The state is tested again
    // below because checkForEnd may just have changed it.
    battle_.step(seconds);
    if (state_ == State::Playing) sendMonsters(seconds);
}

void TdefSceneGame::checkForEnd() {
    if (!board_.isPlayable()) {
        finish(State::Abandoned);
    } else if (DataManager::hp_current <= 0) {
        // Tested before the win: with no hit points left, the game is lost even if the last wave
        // is over and the map empty.
        finish(State::Lost);
    } else if (waves_.isOver() && DataManager::num_monster <= 0) {
        // A schedule that ran out without one monster on the map is no win.
        finish(hasMonsterAppeared_ ? State::Won : State::Abandoned);
    }
}

void TdefSceneGame::finish(State state) {
    state_ = state;
    if (state == State::Won) {
        ++DataManager::num_win;
        ShowTip(*this, tips::kWon);
    } else if (state == State::Lost) {
        ShowTip(*this, tips::kLost);
    } else {
        engine::log("level %d cannot be played: it has no path or no monsters", DataManager::level_current);
    }
    ShowEndMenu(*this, state == State::Won);
}

void TdefSceneGame::sendMonsters(float seconds) {
    // The count is tested first, so waitForWave is not called, and gets no time, while a monster
    // lives.
    if (DataManager::num_monster <= 0 && waves_.waitForWave(seconds)) {
        ShowTip(*this, waves_.hasQueuedFinalWave() ? tips::kFinalWave : tips::kWave);
    }
    const std::optional<struct_monster> next = waves_.waitForMonster(seconds);
    if (!next) return;
    if (const auto kind = tables_.monster(next->type)) {
        battle_.CreateMonster(*kind, board_.route(next->pathChoice));
    }
    // Judged by the count, so a game whose monsters were all refused for their table rows is not
    // taken as won.
    if (DataManager::num_monster > 0) hasMonsterAppeared_ = true;
}

}  // namespace tdef
