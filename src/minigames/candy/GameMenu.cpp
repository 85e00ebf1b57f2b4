/*
 * Builds the title menu and leads from it to the other screens. init() makes the buttons and turns
 * them off; onEnter() shrinks the whole menu to nothing, grows it back and only then calls
 * menuEnter(), which turns them on. A press either turns the page to a new scene or, for the sound
 * button, changes that button in place.
 */
#include "minigames/candy/GameMenu.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "minigames/candy/GameAbout.h"
#include "minigames/candy/GameMain.h"
#include "minigames/candy/Screens.h"

namespace candy {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kBackgroundTag = 0;
constexpr int kMenuTag = 3;

struct ButtonPictures {
    std::string_view normal;
    std::string_view pressed;
};

constexpr ButtonPictures kSoundOn{"sound-on-A.png", "sound-on-B.png"};
constexpr ButtonPictures kSoundOff{"sound-off-A.png", "sound-off-B.png"};

}  // namespace

bool GameMenu::init() {
    const Vec2 centre = contentSize().centre();
    addChild(makePicture("MainMenu.png", centre), 0, kBackgroundTag);

    soundItem_ = makeButton(kSoundOn.normal, kSoundOn.pressed, {40, 40},
                            [this](engine::MenuItem* sender) { menuSoundCallback(sender); });
    // The sound button is also kept apart in soundItem_, since its pictures change later.
    items_ = {
        makeButton("newGameA.png", "newGameB.png", centre + Vec2(40, -20), menuNewGameCallback),
        makeButton("continueA.png", "continueB.png", centre + Vec2(40, -60), menuContinueCallback),
        makeButton("aboutA.png", "aboutB.png", centre + Vec2(40, -100), menuAboutCallback),
        soundItem_,
    };
    // Must follow the filling of items_, or there would be nothing to turn off.
    enableItems(false);
    addChild(engine::Menu::createAtOrigin(items_), 1, kMenuTag);
    return true;
}

void GameMenu::onEnter() {
    engine::Node* menu = childByTag(kMenuTag);
    // Scaling the menu rather than its buttons leaves each button's own half scale alone.
    menu->setScale(0);
    menu->runAction(act::sequence({act::scaleTo(kPopInSeconds, 1), act::call([this] { menuEnter(); })}));
}

void GameMenu::enableItems(bool enabled) {
    for (engine::MenuItem* item : items_) item->setEnabled(enabled);
}

void GameMenu::menuNewGameCallback(engine::MenuItem*) {
    turnForwardTo(GameMain::scene());
}

void GameMenu::menuContinueCallback(engine::MenuItem* sender) {
    menuNewGameCallback(sender);
}

void GameMenu::menuAboutCallback(engine::MenuItem*) {
    turnForwardTo(GameAbout::scene());
}

void GameMenu::menuSoundCallback(engine::MenuItem*) {
    isSoundOn_ = !isSoundOn_;
    const ButtonPictures& pictures = isSoundOn_ ? kSoundOn : kSoundOff;
    // All three pictures change together, or the button would show the old state when pressed or
    // disabled.
    soundItem_->setNormalPicture(engine::Sprite::createWithFile(pictures.normal));
    soundItem_->setSelectedPicture(engine::Sprite::createWithFile(pictures.pressed));
    soundItem_->setDisabledPicture(engine::Sprite::createWithFile(pictures.pressed));
    if (!isSoundOn_) engine::audio::stopMusic();
}

}  // namespace candy
