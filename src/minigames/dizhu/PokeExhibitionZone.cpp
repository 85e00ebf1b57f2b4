/*
 * Replaces what a seat last showed with the word for a pass or a row of half-size cards.
 */
#include "minigames/dizhu/PokeExhibitionZone.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "minigames/dizhu/Poke.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

constexpr float kCardScale = 0.5F;
constexpr float kCardSpacing = 48;
/// The least distance from a card's centre to the screen's right edge.
constexpr float kEdgeClearance = 80;

}  // namespace

void PokeExhibitionZone::chuPai(const Cards& cards) {
    removeAllChildren();
    if (cards.empty()) {
        placeFile(*this, "buchu.png", {});
        return;
    }
    for (const PokeInfo card : cards) Poke::addToRow(*this, card)->setScale(kCardScale);

    const float room = engine::Director::instance().windowSize().width - kEdgeClearance - worldPosition().x;
    // With 600 of room, 10 cards need 432 and start at 0; 17 need 768 and start at -168. The early
    // return for no cards keeps size() - 1 from wrapping.
    float x = std::min(0.0F, room - kCardSpacing * static_cast<float>(cards.size() - 1));
    for (engine::Node* card : children()) {
        card->setPosition({x, 0});
        x += kCardSpacing;
    }
}

}  // namespace dizhu
