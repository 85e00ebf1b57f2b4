/*
 * Switches the game between paused and running. The pause flag lives in GameSpeed alone: toggle
 * flips it there, and showState derives from it which icon shows and whether the panel is up.
 */
#include "minigames/tdef/ui/PauseControl.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "minigames/tdef/SceneManager.h"
#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/play/GameSpeed.h"
#include "minigames/tdef/ui/ExitPanel.h"
#include "minigames/tdef/ui/Tips.h"

namespace tdef {
namespace {

constexpr engine::Vec2 kButtonPosition{1220, 660};

}  // namespace

PauseControl::PauseControl(GameSpeed& speed, engine::Node& layer)
    : speed_(speed),
      layer_(layer),
      pauseIcon_(engine::Sprite::createWithFile("UI/pause1.png")),
      continueIcon_(engine::Sprite::createWithFile("UI/continue.png")),
      pausePanel_(engine::make<ExitPanel>()) {
    Node* pauseButton = engine::Button::create("UI/pause.png", [this](engine::MenuItem*) { toggle(); });
    for (Node* part : {pauseButton, pauseIcon_, continueIcon_}) {
        part->setPosition(kButtonPosition);
        addChild(part);
    }

    pausePanel_->addButton(ExitPanel::kRestart, ExitPanel::kUpperRow, [] {
        engine::log("click restart!");
        SceneManager::ToSceneGame();
    });
    pausePanel_->addButton(ExitPanel::kBack, ExitPanel::kLowerRow, [] {
        engine::log("click back!");
        SceneManager::ToSceneStart();
    });
    addChild(pausePanel_);
    // Without this first call both icons would lie on the button and the panel would be visible
    // before any click.
    showState();
}

void PauseControl::toggle() {
    TdefAudioManager::PlayEffect(sounds::kClick);
    speed_.setPaused(!speed_.isPaused());
    // Reads the flag after the flip, so tips go when a pause begins and not when it ends.
    if (speed_.isPaused()) dismissTips(layer_);
    showState();
}

void PauseControl::showState() {
    pauseIcon_->setVisible(!speed_.isPaused());
    continueIcon_->setVisible(speed_.isPaused());
    pausePanel_->setVisible(speed_.isPaused());
}

}  // namespace tdef
