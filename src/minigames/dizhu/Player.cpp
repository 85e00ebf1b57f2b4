/*
 * Runs one seat through a deal. Dealt cards go into hand_, and for a human also into a row of
 * touchable sprites; a turn takes the played cards out again, announces them, shows them in the
 * exhibition zone and reports an empty hand to the table. The computer's choices and the human's
 * tips both come from splitCombos_, so updateCards must follow any change to hand_.
 */
#include "minigames/dizhu/Player.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/dizhu/Calls.h"
#include "minigames/dizhu/Poke.h"
#include "minigames/dizhu/PokeExhibitionZone.h"
#include "minigames/dizhu/SceneGame.h"
#include "minigames/dizhu/Strings.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

using engine::Vec2;

// From the middle of the portrait.
constexpr Vec2 kHandPosition{0, -304};
constexpr Vec2 kNamePosition{0, -112};
constexpr Vec2 kBeanPosition{104, -112};
constexpr Vec2 kScorePosition{160, -112};
constexpr Vec2 kTipPosition{880, 80};
constexpr Vec2 kCardBackPosition{160, 0};
constexpr Vec2 kBadgePosition{256, 0};
constexpr Vec2 kHumanExhibition{800, 208};
constexpr Vec2 kComputerExhibition{0, -240};

constexpr float kCaptionSize = 28.8F;
constexpr float kTipSize = 38.4F;
constexpr engine::Color kTipColor{255, 255, 0};
constexpr float kBeanScale = 0.5F;
constexpr float kPortraitFrameScale = 0.8F;
constexpr int kPortraitCount = 14;

constexpr float kCardBackScale = 0.3F;
constexpr Vec2 kCountOnCardBack{112, 176};
constexpr float kCountSize = 208;

constexpr int kHandCentre = 880;
constexpr int kHandSpacing = 80;
constexpr int kFrontZ = 1;

}  // namespace

Player* Player::create(std::string name, int score, bool isHuman) {
    auto* player = engine::make<Player>();
    player->init(std::move(name), score, isHuman);
    return player;
}

void Player::init(std::string name, int score, bool isHuman) {
    name_ = std::move(name);
    score_ = score;
    isHuman_ = isHuman;

    handNode_ = place(*this, Sprite::create(), kHandPosition, kFrontZ);
    place(*this, makeLabel(name_, kCaptionSize), kNamePosition, kFrontZ);
    placeFile(*this, "icon_dou.png", kBeanPosition)->setScale(kBeanScale);
    scoreLabel_ = place(*this, makeLabel(GetScoreString(), kCaptionSize), kScorePosition, kFrontZ);
    tipLabel_ =
        place(*this, makeLabel(Strings::read().nothingToPlay, kTipSize, kTipColor), kTipPosition, kFrontZ);
    tipLabel_->setVisible(false);
    addPortrait();
    addCardCount();
    exhibitionZone_ =
        place(*this, PokeExhibitionZone::create(), isHuman ? kHumanExhibition : kComputerExhibition, kFrontZ);
}

void Player::addPortrait() {
    placeFile(*this, "avator_bg1.png", {})->setScale(kPortraitFrameScale);
    placeFile(*this, engine::format("head/vtouxiang_%02d.png", engine::random::below(kPortraitCount) + 1),
              {});
}

void Player::addCardCount() {
    Sprite* cardBack = placeFrame(*this, "b/poker_back.png", kCardBackPosition, kFrontZ);
    cardBack->setScale(kCardBackScale);
    // As a child of the card back the label shrinks with it: 208 becomes 62.4 at a scale of 0.3.
    countLabel_ = place(*cardBack, makeLabel("0", kCountSize), kCountOnCardBack, kFrontZ);
}

void Player::Score(int delta) {
    score_ += delta;
    scoreLabel_->setText(GetScoreString());
}

bool Player::IsQiangDiZhu() const {
    return engine::random::below(2) == 1;
}

void Player::setDiZhu() {
    isDiZhu_ = true;
    // Nothing in the class takes the role back, and a second call would add a second flag, so call
    // it once at most.
    placeFile(*this, "flag_lord.png", kBadgePosition);
}

void Player::FaPai(SceneGame* table, PokeInfo card) {
    hand_.push_back(card);
    if (isHuman_) {
        Poke* poke = Poke::addToRow(*handNode_, card);
        poke->SetTouchEnabled();
        poke->setGameMain(table);
    }
    updateCards();
}

void Player::ChuPai(SceneGame* table, bool isFollow, CARD_TYPE type, unsigned count, unsigned value) {
    tipLabel_->setVisible(false);
    if (isHuman_) {
        // A human's selection is taken as it stands; type, count and value serve the computer's
        // choice.
        outCards_ = takeSelected();
    } else {
        // An empty choice when following is a computer's pass.
        outCards_ = takeRanks(isFollow ? FindFollowCards(type, count, value) : FindOutCards());
    }
    announceTurn(isFollow);
    exhibitionZone_->chuPai(outCards_);
    updateCards();
    // Comes last, so that the final cards are on show and the count reads 0 when the table ends
    // the deal.
    if (hand_.empty()) table->gameover(playerId_);
}

void Player::BuChu() {
    tipLabel_->setVisible(false);
    clearCards();
    outCards_.clear();
    unselectAll();
}

void Player::ShowTipInfo(bool isFollow, CARD_TYPE type, unsigned count, unsigned value) {
    unselectAll();
    Ranks wanted = isFollow ? FindFollowCards(type, count, value) : FindOutCards();
    tipLabel_->setVisible(wanted.empty());
    for (Poke* poke : cardSprites()) {
        const auto rank = std::ranges::find(wanted, poke->card().num);
        if (rank == wanted.end()) continue;
        // Each match is struck off, so with two fives wanted and three in the hand, the first two
        // are raised.
        wanted.erase(rank);
        poke->Select();
    }
}

void Player::clearCards() {
    exhibitionZone_->removeAllChildren();
}

void Player::updateCards() {
    ChaiPai();
    countLabel_->setText(std::to_string(hand_.size()));
    // Halving before the cast and the minus keeps the sum out of unsigned arithmetic. 17 cards
    // take slots -8 to 8, x 240 to 1520; 20 take -10 to 9, x 80 to 1600.
    int slot = -static_cast<int>(handNode_->children().size() / 2);
    for (Node* card : handNode_->children()) {
        // Keeping y leaves a raised card raised.
        card->setPosition({kHandCentre + kHandSpacing * slot++, card->position().y});
    }
}

std::vector<Poke*> Player::cardSprites() const {
    std::vector<Poke*> sprites;
    // The cast holds because FaPai adds nothing but Poke to handNode_. The copied list lets
    // takeSelected remove sprites while it loops.
    for (Node* child : handNode_->children()) sprites.push_back(static_cast<Poke*>(child));
    return sprites;
}

void Player::unselectAll() {
    for (Poke* poke : cardSprites()) poke->unSelect();
}

Cards Player::takeSelected() {
    Cards taken;
    for (Poke* poke : cardSprites()) {
        if (!poke->isSelected()) continue;
        taken.push_back(poke->card());
        std::erase(hand_, poke->card());
        poke->removeFromParent();
    }
    return taken;
}

Cards Player::takeRanks(const Ranks& ranks) {
    Cards taken;
    for (const int rank : ranks) {
        // The hand must hold a card for each rank, repeats included: the erase makes the next
        // search find another one.
        const auto card = std::ranges::find(hand_, rank, &PokeInfo::num);
        taken.push_back(*card);
        hand_.erase(card);
    }
    return taken;
}

void Player::announceTurn(bool isFollow) const {
    // Tested first, so a bomb that beats a play is called by name and not as a mere answer.
    if (!isFollow || PanDuanPaiXing(outCards_).isBombOrRocket()) {
        PlayEffectForCards(ranksOf(outCards_));
    } else if (outCards_.empty()) {
        callPass();
    } else {
        callAnswer();
    }
}

void Player::PlayEffectForCards(Ranks ranks) {
    callCombination(PanDuanPaiXing(ranks));
}

}  // namespace dizhu
