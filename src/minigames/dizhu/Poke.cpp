/*
 * Draws a card from its marks and lets a touch raise or lower it. Touches, tips and the clearing
 * of a selection end in setSelected, which keeps the flag, the height and the table's selection in
 * step. That selection can then be judged as a combination.
 */
#include "minigames/dizhu/Poke.h"

#include "engine/base/Log.h"
#include "engine/text/TrueTypeLabel.h"
#include "minigames/dizhu/SceneGame.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

using engine::format;
using engine::Vec2;

constexpr Vec2 kRankPosition{-80, 112};
constexpr Vec2 kSmallSuitPosition{-80, 32};
constexpr Vec2 kJokerWordPosition{-80, 16};
constexpr Vec2 kEmblemPosition{32, -48};
constexpr float kSmallSuitScale = 0.5F;
constexpr float kTextSize = 24;
constexpr Vec2 kRaise{0, 32};
constexpr int kLowestRankZ = 100;

/// The rank pictures count from the ace.
int pictureNumber(int rank) {
    // kAce gives 0 and the rank above it 1, so rank 0 goes on at 2.
    return rank >= kAce ? rank - kAce : rank + 2;
}

}  // namespace

Poke* Poke::create(PokeInfo card, bool textOnly) {
    auto* poke = engine::make<Poke>();
    poke->init(card, textOnly);
    return poke;
}

Poke* Poke::addToRow(engine::Node& row, PokeInfo card) {
    Poke* poke = create(card, false);
    // A higher rank gets a lower z and so comes earlier in the row: rank 0 gives 100, rank 12
    // gives 88.
    row.addChild(poke, kLowestRankZ - card.num);
    return poke;
}

void Poke::init(PokeInfo card, bool textOnly) {
    card_ = card;
    if (textOnly) {
        auto* text = engine::TrueTypeLabel::create(poke_text[card.num], "arial", kTextSize);
        faceSize_ = place(*this, text, {})->contentSize();
        return;
    }
    faceSize_ = placeFrame(*this, "b/bg.png", {})->contentSize();
    if (card.num >= kSmallJoker) {
        addJokerMarks();
    } else {
        addRankAndSuit();
    }
}

void Poke::addJokerMarks() {
    placeFrame(*this, card_.num == kSmallJoker ? "b/smalltag_4.png" : "b/smalltag_5.png", kJokerWordPosition);
    placeFrame(*this, "b/bigtag_6.png", kEmblemPosition);
}

void Poke::addRankAndSuit() {
    const std::string suit = format("b/bigtag_%d.png", card_.tag);
    const bool isBlack = card_.tag % 2 == 1;
    placeFrame(*this, suit, kSmallSuitPosition)->setScale(kSmallSuitScale);
    placeFrame(*this, format(isBlack ? "b/black_%d.png" : "b/red_%d.png", pictureNumber(card_.num)),
               kRankPosition);
    placeFrame(*this, suit, kEmblemPosition);
}

bool Poke::onTouchBegan(const engine::Touch& touch) {
    // The face is centred on the origin, so the touch is first brought into the card's own
    // coordinates.
    if (!engine::Rect::around({}, faceSize_).contains(toLocal(touch.location))) return false;
    setSelected(!selected_);
    return true;
}

void Poke::setSelected(bool selected) {
    // Without this a second Select would lift the card another 32 and list it twice.
    if (selected == selected_) return;
    selected_ = selected;
    setPosition(position() + (selected ? kRaise : -kRaise));
    // A card with no table set still moves, but joins no selection.
    if (!gameMain_) return;
    if (selected) {
        gameMain_->selection().emplace_back(this);
    } else {
        std::erase(gameMain_->selection(), this);
    }
}

CARDS_DATA PanDuanPaiXing(const Selection& selection) {
    Cards cards;
    for (const Poke* poke : selection) cards.push_back(poke->card());
    return PanDuanPaiXing(cards);
}

}  // namespace dizhu
