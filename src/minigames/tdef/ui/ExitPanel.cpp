/*
 * Builds a panel whose buttons leave the scene, and brings it in when a game ends. ShowEndMenu
 * adds the panel transparent and without buttons; an action sequence waits, pops it up and then
 * calls addEndButtons.
 */
#include "minigames/tdef/ui/ExitPanel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "minigames/tdef/Depth.h"
#include "minigames/tdef/SceneManager.h"
#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/play/GameSpeed.h"

namespace tdef {
namespace {

constexpr engine::Size kSize{400, 300};
constexpr float kButtonX = 190;

// A tip with the default times lasts 0.5 + 1.5 = 2 seconds, so the panel appears as the tip ends.
constexpr float kEndDelay = 2;
constexpr float kPopTime = 0.3F;
constexpr float kPopScale = 1.1F;

void addEndButtons(ExitPanel& panel, bool won) {
    if (won) {
        panel.addButton(ExitPanel::kRestart, 220, SceneManager::ToSceneGame);
        panel.addButton(ExitPanel::kBack, 145, SceneManager::ToSceneStart);
        panel.addButton(ExitPanel::kNext, 70, SceneManager::ToNextLevel);
    } else {
        panel.addButton(ExitPanel::kRestart, ExitPanel::kUpperRow, SceneManager::ToSceneGame);
        panel.addButton(ExitPanel::kBack, ExitPanel::kLowerRow, SceneManager::ToSceneStart);
    }
}

}  // namespace

ExitPanel::ExitPanel() {
    setFile("UI/panel_endgame.png");
    setContentSize(kSize);
    setPosition(engine::Director::instance().windowSize().centre());
}

void ExitPanel::addButton(std::string_view picture, float height, void (*leave)()) {
    auto* button = engine::Button::create(picture, [leave](engine::MenuItem*) {
        TdefAudioManager::PlayEffect(sounds::kClick);
        // Comes before `leave`, so that the next scene does not start with the paused or slowed
        // time scale of this one.
        GameSpeed::restore();
        leave();
    });
    button->setPosition({kButtonX, height});
    addChild(button);
}

void ShowEndMenu(engine::Node& layer, bool won) {
    namespace act = engine::act;
    auto* endPanel = engine::make<ExitPanel>();
    endPanel->setOpacity(0);
    layer.addChild(endPanel, depth::kControls);
    // The buttons come last, after 2 + 0.3 seconds, so that no touch can hit them while the panel
    // is still invisible.
    endPanel->runAction(act::sequence({
        act::delay(kEndDelay),
        act::spawn({act::scaleBy(kPopTime, kPopScale), act::fadeIn(kPopTime)}),
        act::call([endPanel, won] { addEndButtons(*endPanel, won); }),
    }));
}

}  // namespace tdef
