/*
 * Turns a frame stem into a button or a switch picture, and flips the menu music from the saved
 * setting, not from how the button looks, before bringing sound and picture in line.
 */
#include "services/ui/Buttons.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "services/assets/AudioManager.h"
#include "services/settings/Config.h"

namespace vortle {

engine::MenuItem* makeButton(std::string_view stem, engine::MenuItem::Callback onPress) {
    const std::string name(stem);
    return engine::MenuItem::createWithFrameNames(name + "_normal.png", name + "_selected.png",
                                                  std::move(onPress));
}

void showSwitchState(engine::MenuItem* button, std::string_view stem, bool on) {
    const std::string frame = std::string(stem) + (on ? "_normal.png" : "_disable.png");
    // Only the normal picture changes, so while pressed the button shows its selected frame in
    // either state.
    button->setNormalPicture(engine::Sprite::createWithFrameName(frame));
}

void toggleMenuMusic(engine::MenuItem* button, std::string_view stem) {
    const bool on = !Config::isMusicOn();
    Config::setMusic(on);
    if (on) {
        // The click is played only when switching on.
        AudioManager::playButton();
        AudioManager::playMenuMusic();
    } else {
        AudioManager::pauseMusic();
    }
    showSwitchState(button, stem, on);
}

}  // namespace vortle
