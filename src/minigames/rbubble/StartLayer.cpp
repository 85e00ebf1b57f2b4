/*
 * Shows a picture, a title and a menu whose one item swaps this scene for a new game. The
 * constructor starts the looping music; init lays out the children.
 */
#include "minigames/rbubble/StartLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Menu.h"
#include "minigames/rbubble/RBubbleGameScene.h"

namespace rbubble {
namespace {

constexpr std::string_view kFont = "Arial";

void startGame(engine::MenuItem*) {
    // A new scene is built at each press, so the layer of an earlier game is not reused.
    engine::Director::instance().replaceScene(RBubbleGameScene::scene());
}

}  // namespace

StartLayer::StartLayer() {
    engine::audio::playMusic("main_music.mp3", true);
}

bool StartLayer::init() {
    const engine::Size window = contentSize();

    auto* background = engine::Sprite::createWithFile("StartScene_CN.jpg");
    background->setPosition(window.centre());
    addChild(background);

    auto* title = engine::TrueTypeLabel::create("Globbin 2014", kFont, 72);
    // Measured from the top edge: in a window 720 high the title stands at 670.
    title->setPosition({window.width / 2, window.height - 50});
    addChild(title);

    auto* newGame = engine::TrueTypeLabel::create("New Game", kFont, 48);
    addChild(engine::Menu::create({engine::MenuItem::create(newGame, nullptr, nullptr, startGame)}));
    return true;
}

}  // namespace rbubble
