// The buttons and keys that every mode's game screen has.
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "modes/screens/Effects.h"
#include "modes/screens/game/GameScene.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"
#include "services/settings/Config.h"
#include "services/ui/Buttons.h"
#include "services/util/U.h"

namespace vortle {

namespace {

using engine::MenuItem;
using engine::Vec2;

// Under the mask at 11, so the buttons are dimmed together with the game.
constexpr int kButtonsZ = 8;
constexpr int kWordZ = 20;
constexpr int kPhotoZ = 100;
constexpr float kPauseSlideSeconds = 0.2F;
constexpr float kWordSeconds = 1;

}  // namespace

void GameScene::initButtons() {
    auto* pause = makeButton("pause", this, &GameScene::menuPauseCallback);
    // The position is the button's centre, so half its width is added to the gap: a button 60 wide
    // with a gap of 2 has its centre 32 from the right side.
    pause->setPosition(
        {Layout::WIDTH - pause->contentSize().width / 2 - style_.pauseButton.x, style_.pauseButton.y});

    auto* doubleSpeed = makeButton("x2", this, &GameScene::menuDoubleCallback);
    showSwitchState(doubleSpeed, "x2", isDoubleSpeed_);
    doubleSpeed->setPosition(style_.doubleButton + Vec2(doubleSpeed->contentSize().width / 2, 0));
    doubleSpeed->setVisible(style_.offersDoubleSpeed);

    addChild(engine::Menu::createAtOrigin({pause, doubleSpeed}), kButtonsZ);
}

MenuItem* GameScene::makeHomeButton() {
    return makeButton("home", this, &GameScene::menuHomeCallback);
}

MenuItem* GameScene::makePlayButton() {
    return makeButton("play", this, &GameScene::menuPlayCallback);
}

MenuItem* GameScene::makeSoundButton() {
    auto* button = makeButton("sound", this, &GameScene::menuSoundCallback);
    // Shows the saved setting as it is when the button is made; menuSoundCallback updates the
    // picture after each change.
    showSwitchState(button, "sound", Config::isSoundOn());
    return button;
}

MenuItem* GameScene::makeMusicButton() {
    auto* button = makeButton("music", this, &GameScene::menuMusicCallback);
    showSwitchState(button, "music", Config::isMusicOn());
    return button;
}

void GameScene::onKeyReleased(engine::Key key) {
    if (key != engine::Key::Back && key != engine::Key::Menu) return;
    // One key serves both ways: it resumes a paused level and otherwise asks for a pause, which
    // menuPauseCallback refuses once the level has ended. Neither callback uses its sender, so
    // null will do.
    if (status_ == Status::Paused) {
        menuPlayCallback(nullptr);
    } else {
        menuPauseCallback(nullptr);
    }
}

void GameScene::menuPauseCallback(MenuItem* /*sender*/) {
    AudioManager::playButton();
    // By default canPause is false during the roll-in; a mode can override it.
    if (status_ != Status::Playing || !canPause()) return;
    holdPlay();
    mask_->setVisible(true);
    pausePanel_->slideIn(kPauseSlideSeconds);
    // The hook comes last, so a mode finds the status already Paused and the panel on its way in.
    onPaused();
}

// Undoes menuPauseCallback step by step, again with the mode's hook last, when play is running
// once more.
void GameScene::menuPlayCallback(MenuItem* /*sender*/) {
    if (status_ != Status::Paused || !canResume()) return;
    AudioManager::playButton();
    releasePlay();
    mask_->setVisible(false);
    pausePanel_->slideOut();
    onResumed();
}

void GameScene::menuDoubleCallback(MenuItem* sender) {
    // The layer is asked before the flag flips, so the flag, the button's picture and the layer's
    // speed change together or not at all.
    if (status_ != Status::Playing || !gameLayer_->canChangeSpeed()) return;
    AudioManager::playButton();
    isDoubleSpeed_ = !isDoubleSpeed_;
    showSwitchState(sender, "x2", isDoubleSpeed_);
    gameLayer_->setDoubleSpeed(isDoubleSpeed_);

    Node* word = U::getSpriteOfLocale(isDoubleSpeed_ ? "standard_speedx2.png" : "standard_speed.png");
    word->setPosition(Layout::centre());
    // The word joins the scene before its actions start; showWord removes it again after 1.2
    // seconds.
    addChild(word, kWordZ);
    showWord(word, kWordSeconds);
}

void GameScene::menuSoundCallback(MenuItem* sender) {
    // Works in every status but Playing, so also on the panels after a level's end.
    if (status_ == Status::Playing) return;
    AudioManager::playButton();
    Config::toggleSound();
    showSwitchState(sender, "sound", Config::isSoundOn());
}

void GameScene::menuMusicCallback(MenuItem* sender) {
    if (status_ == Status::Playing) return;
    AudioManager::playButton();
    Config::toggleMusic();
    // Reads the setting back after the toggle and makes the music follow it at once, without
    // waiting for the next screen.
    if (Config::isMusicOn()) {
        AudioManager::playGameMusic();
    } else {
        AudioManager::pauseMusic();
    }
    showSwitchState(sender, "music", Config::isMusicOn());
}

bool GameScene::leaveByButton() {
    // The status has to be tested first: leave() during play would set isLeaving_ and stop the
    // polling, so the level's end would go unnoticed and later requests to leave would be turned
    // down.
    if (status_ == Status::Playing || !leave()) return false;
    AudioManager::playButton();
    return true;
}

void GameScene::menuHomeCallback(MenuItem* /*sender*/) {
    // A quick second press gets false from leaveByButton, so the menu is opened once.
    if (leaveByButton()) Navigation::openThroughLoading(TARGET_SCENE_MENU);
}

void GameScene::menuPhotoCallback(MenuItem* /*sender*/) {
    // The screen is rendered before the photograph is added to it, so the picture does not contain
    // itself.
    auto* photo = engine::Sprite::create(engine::renderToTexture(*this, contentSize()));
    photo->setPosition(Layout::centre());
    photo->setScale(0.5F);
    photo->setFlippedY(true);
    addChild(photo, kPhotoZ);
}

void GameScene::menuCloseCallback(MenuItem* /*sender*/) {
    AudioManager::playButton();
    Navigation::quit();
}

}  // namespace vortle
