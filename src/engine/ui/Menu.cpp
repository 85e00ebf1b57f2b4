/*
 * Follows a touch across the items, keeping at most one selected. The touch may slide from item to
 * item, and the one under it at the end is activated. Each change goes through `select`.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu() {
    setPosition(contentSize().centre());
    setEnabled(true);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu* Menu::createAtOrigin(const std::vector<MenuItem*>& items) {
    Menu* menu = create(items);
    menu->setPosition({});
    return menu;
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(itemAt(touch.location));
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    select(nullptr);
    // Looked up again, since `select` has just cleared `selected_`.
    if (MenuItem* item = itemAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled() {
    select(nullptr);
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Backwards, so that of overlapping items the last added child wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->accepts(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // The old item goes first, so selecting the same one again leaves it selected.
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
