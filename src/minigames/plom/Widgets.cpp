/*
 * Builds the screens' common parts: backdrops at the window's lower-left corner, and labels and
 * text buttons placed by fractions of the window. The nodes are returned without a parent, so the
 * caller has to add them.
 */
#include "minigames/plom/Widgets.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TrueTypeLabel.h"

namespace plom {
namespace {

// In a window 400 wide, x = 0.5 becomes 200. The size is read at each call, so nodes already
// placed do not follow a later change.
engine::Vec2 inWindow(engine::Vec2 place) {
    const engine::Size window = engine::Director::instance().windowSize();
    return {window.width * place.x, window.height * place.y};
}

}  // namespace

engine::Node* makeBackdrop(std::string_view file) {
    auto* picture = engine::Sprite::createWithFile(file);
    picture->setAnchor({0, 0});
    return picture;
}

engine::Label* makeLabel(std::string_view text, std::string_view font, float size, engine::Color color,
                         engine::Vec2 place) {
    auto* label = engine::TrueTypeLabel::create(text, font, size);
    label->setColor(color);
    label->setPosition(inWindow(place));
    return label;
}

engine::MenuItem* makeTextButton(std::string_view text, engine::Color color, engine::Vec2 place,
                                 engine::MenuItem::Callback callback) {
    auto* button = engine::MenuItem::createWithText(text, std::move(callback));
    button->setColor(color);
    button->setPosition(inWindow(place));
    return button;
}

}  // namespace plom
