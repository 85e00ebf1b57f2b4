/*
 * Shows two numbers that live in DataManager. A change is clamped and written there first, then
 * showValues redraws both labels, which hold no state of their own.
 */
#include "minigames/tdef/ui/Hud.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/text/TrueTypeLabel.h"
#include "minigames/tdef/data/DataManager.h"

namespace tdef {
namespace {

constexpr std::string_view kFont = "fonts/LuckiestGuy.ttf";
constexpr float kFontSize = 30;

}  // namespace

// The labels start empty, so showValues has to run once before the first change.
Hud::Hud()
    : moneyText_(addCounter("UI/money.png", {100, 660}, {160, 15})),
      hpText_(addCounter("UI/core.png", {280, 660}, {140, 15})) {}

void Hud::showValues() {
    moneyText_->setText(std::to_string(DataManager::money_current));
    hpText_->setText(std::to_string(DataManager::hp_current));
}

void Hud::AddMoney(int amount) {
    // A loss greater than the balance ends at 0: 30 with -50 gives max(-20, 0) = 0.
    DataManager::money_current = std::max(DataManager::money_current + amount, 0);
    showValues();
}

void Hud::AddHp(int amount) {
    DataManager::hp_current = std::max(DataManager::hp_current + amount, 0);
    showValues();
}

engine::Label* Hud::addCounter(std::string_view icon, engine::Vec2 position, engine::Vec2 textPosition) {
    auto* sprite = engine::Sprite::createWithFile(icon);
    sprite->setPosition(position);
    addChild(sprite);

    auto* text = engine::TrueTypeLabel::create("", kFont, kFontSize);
    text->setPosition(textPosition);
    sprite->addChild(text);
    return text;
}

}  // namespace tdef
