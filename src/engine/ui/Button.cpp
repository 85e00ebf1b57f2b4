/*
 * Shows the button as pressed while its touch is over it, also when the touch slides off and back.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"

namespace engine {

Button::Button(std::string_view file, Callback callback)
    : MenuItem(Sprite::createWithFile(file), nullptr, nullptr, std::move(callback)) {
    setTouchEnabled(true);
}

bool Button::onTouchBegan(const Touch& touch) {
    setSelected(accepts(touch.location));
    return isSelected();
}

void Button::onTouchMoved(const Touch& touch) {
    setSelected(accepts(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    // Released before `activate`, so the callback meets a button that is no longer selected.
    setSelected(false);
    if (accepts(touch.location)) activate();
}

void Button::onTouchCancelled() {
    setSelected(false);
}

}  // namespace engine
