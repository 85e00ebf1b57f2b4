/*
 * Builds the title picture and two buttons, each of which stops the music and then leaves the
 * scene. The handlers are static and touch no member, so they can be passed as plain functions
 * without binding the layer.
 */
#include "minigames/dizhu/SceneMenu.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "minigames/dizhu/SceneGame.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

constexpr engine::Vec2 kBeginFromCentre{-320, -320};
constexpr engine::Vec2 kExitFromCentre{320, -320};

}  // namespace

bool SceneMenu::init() {
    engine::audio::playMusic("sound/table_background_music.mp3", true);

    const engine::Size screen = contentSize();
    placeFile(*this, "beijing.png", screen.centre());
    placeFile(*this, "game_logo.png", {screen.width / 2, screen.height * 2 / 3});

    engine::Menu* menu = engine::Menu::create();
    place(*menu, customMenuItem("item_begin.png", "item_begin.png", menuBeginCallback), kBeginFromCentre);
    place(*menu, customMenuItem("item_exit.png", "item_exit.png", menuExitCallback), kExitFromCentre);
    addChild(menu);
    return true;
}

void SceneMenu::menuBeginCallback() {
    // The order matters: `SceneGame::init` starts the table's own music, which a later stop would
    // silence.
    engine::audio::stopMusic();
    engine::Director::instance().replaceScene(SceneGame::createScene());
}

void SceneMenu::menuExitCallback() {
    engine::audio::stopMusic();
    engine::Director::instance().end();
}

}  // namespace dizhu
