// One of the three seats: its hand, its portrait, name and score, and the cards of its last turn. The
// player's seat shows its hand and plays what is selected; a computer's chooses for itself.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "minigames/dizhu/rules/Choices.h"

namespace dizhu {

class Poke;
class PokeExhibitionZone;
class SceneGame;

class Player : public engine::Sprite {
public:
    static Player* create(std::string name, int score, bool isHuman);

    void SetPlayerID(int seat) { playerId_ = seat; }
    int GetPlayerID() const { return playerId_; }
    const std::string& GetName() const { return name_; }
    int GetScore() const { return score_; }
    std::string GetScoreString() const { return std::to_string(score_); }
    void Score(int delta);

    /// In the order received.
    const Cards& hand() const { return hand_; }
    /// The cards of the last turn; none after a pass.
    const Cards& GetOutCards() const { return outCards_; }

    /// A computer's bid: the toss of a coin.
    bool IsQiangDiZhu() const;
    bool isDiZhu() const { return isDiZhu_; }
    void setDiZhu();

    /// Takes a card that is dealt.
    void FaPai(SceneGame* table, PokeInfo card);
    /// Takes a turn, and tells the table when the hand is empty. When following, the last three describe
    /// the play to beat.
    void ChuPai(SceneGame* table, bool isFollow, CARD_TYPE type, unsigned count, unsigned value);
    /// The player passes.
    void BuChu();
    /// Selects what a computer would play, or says that there is nothing.
    void ShowTipInfo(bool isFollow, CARD_TYPE type, unsigned count, unsigned value);
    /// Takes the last turn's cards off the table; they still have to be beaten.
    void clearCards();

private:
    void init(std::string name, int score, bool isHuman);
    void addPortrait();
    void addCardCount();

    void updateCards();
    void ChaiPai() { splitCombos_ = splitHand(ranksOf(hand_)); }
    Ranks FindOutCards() const { return chooseLead(splitCombos_); }
    Ranks FindFollowCards(CARD_TYPE type, unsigned count, unsigned value) const {
        return chooseFollow(splitCombos_, type, count, value);
    }

    /// The player's cards, from left to right.
    std::vector<Poke*> cardSprites() const;
    void unselectAll();
    Cards takeSelected();
    Cards takeRanks(const Ranks& ranks);
    void announceTurn(bool isFollow) const;
    static void PlayEffectForCards(Ranks ranks);

    int playerId_ = 0;
    bool isHuman_ = false;
    bool isDiZhu_ = false;
    std::string name_;
    int score_ = 0;

    Cards hand_;
    Cards outCards_;
    Split splitCombos_;

    engine::Sprite* handNode_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Label* tipLabel_ = nullptr;
    PokeExhibitionZone* exhibitionZone_ = nullptr;
};

}  // namespace dizhu
