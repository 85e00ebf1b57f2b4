/*
 * Makes menu items, labels and sprites in the card game's style. Both button makers only differ in
 * where their sprites come from, an image file or a sheet's frame, and meet in `makeItem`, which
 * adds the pressed look. The placing helpers hand the new sprite to `place` and return it, so a
 * caller can go on to adjust it, as `SceneGame::init` does with the scale.
 */
#include "minigames/dizhu/Widgets.h"

#include "engine/text/TrueTypeLabel.h"

namespace dizhu {
namespace {

using engine::MenuItem;
using engine::Sprite;

constexpr std::string_view kFont = "fonts/FZCuYuan-M03S.ttf";
constexpr engine::Color kPressedTint{100, 100, 100};

MenuItem* makeItem(Sprite* normal, Sprite* disabled, std::function<void()> callback) {
    // A second sprite of the same frame, so the tint leaves the normal look alone and no third
    // picture is needed.
    Sprite* pressed = Sprite::create(normal->frame());
    pressed->setColor(kPressedTint);
    // The wrapper owns the callback and drops the item it is handed, so callers can pass functions
    // without parameters.
    return MenuItem::create(normal, pressed, disabled,
                            [callback = std::move(callback)](MenuItem*) { callback(); });
}

}  // namespace

MenuItem* customMenuItem(std::string_view normalPicture, std::string_view disabledPicture,
                         std::function<void()> callback) {
    return makeItem(Sprite::createWithFile(normalPicture), Sprite::createWithFile(disabledPicture),
                    std::move(callback));
}

MenuItem* customMenuItemWithSpriteFrameName(std::string_view normalFrame, std::string_view disabledFrame,
                                            std::function<void()> callback) {
    return makeItem(Sprite::createWithFrameName(normalFrame), Sprite::createWithFrameName(disabledFrame),
                    std::move(callback));
}

engine::Label* makeLabel(std::string_view text, float size, engine::Color color) {
    engine::Label* label = engine::TrueTypeLabel::create(text, kFont, size);
    label->setColor(color);
    return label;
}

Sprite* placeFile(engine::Node& parent, std::string_view file, engine::Vec2 position, int z) {
    return place(parent, Sprite::createWithFile(file), position, z);
}

Sprite* placeFrame(engine::Node& parent, std::string_view frame, engine::Vec2 position, int z) {
    return place(parent, Sprite::createWithFrameName(frame), position, z);
}

}  // namespace dizhu
