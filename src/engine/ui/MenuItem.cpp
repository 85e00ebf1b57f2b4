/*
 * Keeps up to three child nodes in slots and makes one of them visible according to the enabled
 * and selected flags. A change of picture or flag ends in showState, which works out the visible
 * picture, its place and its scale afresh from the fields, so the setters need not know what was
 * shown before. Colour and opacity travel separately through onColorChanged, and a press reaches
 * the stored callback through activate.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"
#include "engine/text/TrueTypeFonts.h"
#include "engine/text/TrueTypeLabel.h"

namespace engine {
namespace {

constexpr float kMenuFontSize = 32;
constexpr float kPressedScale = 1.1f;

}  // namespace

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor({0.5f, 0.5f});
    setNormalPicture(normal);
    setSelectedPicture(selected);
    setDisabledPicture(disabled);
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return make<MenuItem>(normal, selected, disabled, std::move(callback));
}

MenuItem* MenuItem::createWithFrameNames(std::string_view normal, std::string_view selected,
                                         Callback callback) {
    // Equal names pass a null selected picture, so the item grows when pressed instead of swapping
    // to an identical sprite.
    return create(Sprite::createWithFrameName(normal),
                  selected == normal ? nullptr : Sprite::createWithFrameName(selected), nullptr,
                  std::move(callback));
}

MenuItem* MenuItem::createWithFiles(std::string_view normal, std::string_view selected, Callback callback) {
    return create(Sprite::createWithFile(normal),
                  selected == normal ? nullptr : Sprite::createWithFile(selected), nullptr,
                  std::move(callback));
}

MenuItem* MenuItem::createWithText(std::string_view text, Callback callback) {
    return create(TrueTypeLabel::create(text, truetype::kMenuFont, kMenuFontSize), nullptr, nullptr,
                  std::move(callback));
}

void MenuItem::setNormalPicture(Node* picture) {
    // A null normal picture leaves the current one and the item's size as they are.
    if (!picture) return;
    // The size must be set first, because replacePicture ends in showState, which centres the
    // pictures in it: 100 by 40 puts them at (50, 20).
    setContentSize(picture->contentSize());
    replacePicture(normal_, picture);
}

void MenuItem::replacePicture(Node*& slot, Node* picture) {
    removeChild(slot);
    slot = picture;
    addChild(picture);
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    isSelected_ = selected;
    showState();
}

void MenuItem::showState() {
    Node* wanted = isSelected_ ? selected_ : nullptr;
    // Disabled wins over selected. If the wanted slot is empty, the loop falls back to the normal
    // picture.
    if (!enabled_) wanted = disabled_;
    for (Node* picture : {normal_, selected_, disabled_}) {
        if (!picture) continue;
        picture->setAnchor({0.5f, 0.5f});
        picture->setPosition(contentSize().centre());
        picture->setVisible(picture == (wanted ? wanted : normal_));
    }
    // Set on every call, so releasing or disabling the item also brings the scale back to 1.
    if (normal_) normal_->setScale(isSelected_ && enabled_ ? kPressedScale : 1);
}

void MenuItem::onColorChanged() {
    for (Node* picture : {normal_, selected_, disabled_}) {
        if (!picture) continue;
        picture->setOpacity(opacity());
        // A picture's own tint, such as a darkened selected one, stays while the item has none.
        if (Color{color().r, color().g, color().b} != kWhite) picture->setColor(color());
    }
}

void MenuItem::activate() {
    // Calling an empty std::function would throw, so an item without a callback does nothing.
    if (enabled_ && callback_) callback_(this);
}

}  // namespace engine
