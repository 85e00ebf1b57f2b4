// One face-up card, centred on its position. In the player's hand a touch raises it into the table's
// selection, and another lowers it again.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/dizhu/rules/Combinations.h"

namespace dizhu {

class SceneGame;

class Poke : public engine::Sprite {
public:
    /// With `textOnly` the face is just the rank in letters.
    static Poke* create(PokeInfo card, bool textOnly);
    /// Adds a card to a row whose children are in order of rank, the highest first.
    static Poke* addToRow(engine::Node& row, PokeInfo card);

    PokeInfo card() const { return card_; }
    bool isSelected() const { return selected_; }

    SceneGame* getGameMain() const { return gameMain_; }
    void setGameMain(SceneGame* table) { gameMain_ = table; }
    void SetTouchEnabled() { setTouchEnabled(true); }

    void Select() { setSelected(true); }
    void unSelect() { setSelected(false); }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void init(PokeInfo card, bool textOnly);
    void addJokerMarks();
    void addRankAndSuit();
    void setSelected(bool selected);

    SceneGame* gameMain_ = nullptr;
    PokeInfo card_;
    bool selected_ = false;
    engine::Size faceSize_;
};

using Selection = std::vector<engine::Ref<Poke>>;

CARDS_DATA PanDuanPaiXing(const Selection& selection);

}  // namespace dizhu
