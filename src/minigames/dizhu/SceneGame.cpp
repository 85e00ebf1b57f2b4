/*
 * Runs a deal as a chain of timed steps and button presses. The ready button starts the deal, one
 * card per `later` call, until the bid buttons appear. Whoever takes the bottom cards leads, and
 * from then on each turn books the next, except that seat 1 waits for a button. `playToBeat` reads
 * the cards to answer back from the players. `gameover` ends the chain; the next deal gets a new
 * scene, with the scores carried over in `s_runtimeData`.
 */
#include "minigames/dizhu/SceneGame.h"

#include <span>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "minigames/dizhu/BottomCardZone.h"
#include "minigames/dizhu/Player.h"
#include "minigames/dizhu/ResultPanel.h"
#include "minigames/dizhu/RunTimeData.h"
#include "minigames/dizhu/SceneMenu.h"
#include "minigames/dizhu/Strings.h"
#include "minigames/dizhu/Widgets.h"

namespace dizhu {
namespace {

namespace audio = engine::audio;
using engine::Menu;
using engine::Vec2;

constexpr float kBackgroundScale = 1.25F;
constexpr Vec2 kEmblemFromCentre{0, 160};
constexpr Vec2 kBackFromTopCentre{320, -80};
constexpr Vec2 kSeatPositions[kSeatCount] = {{112, 480}, {1600, 960}, {112, 960}};
constexpr Vec2 kBottomCardsPosition{960, 976};
constexpr int kControlsZ = 1;
constexpr int kResultZ = 1000;

// Seventeen each for three seats, which leaves 3 of the 54 cards for the landlord.
constexpr int kDealtCards = 51;

// Seconds.
constexpr float kDealInterval = 0.04F;
constexpr float kButtonCheckInterval = 0.1F;
constexpr float kBidPause = 2;
constexpr float kFirstLeadPause = 3;
constexpr float kTurnPause = 1;
constexpr float kResultPause = 1;

constexpr std::string_view kButtonCheck = "OutCard";

// Swaps the last open place with a random one, itself included, then shrinks the range. A range of
// one has nothing left to swap.
void shuffle(Cards& cards) {
    for (int left = static_cast<int>(cards.size()); left > 1; --left) {
        std::swap(cards[left - 1], cards[engine::random::below(left)]);
    }
}

int seatBefore(int seat) {
    return seat == 1 ? kSeatCount : seat - 1;
}

}  // namespace

bool SceneGame::init() {
    engine::SpriteFrameCache::instance().addSheet("dizhu/cards.plist");
    audio::playMusic("sound/MusicEx_Normal.ogg", true);

    const Vec2 centre = contentSize().centre();
    placeFile(*this, "bg_table.jpg", centre)->setScale(kBackgroundScale);
    placeFile(*this, "d_flag.png", centre + kEmblemFromCentre);
    addMenus();
    addPlayers();
    bottomCardZone_ = place(*this, BottomCardZone::create(), kBottomCardsPosition, kControlsZ);
    initCards();
    return true;
}

void SceneGame::addMenus() {
    const Vec2 topCentre(contentSize().width / 2, contentSize().height);
    backMenu_ = place(*this, Menu::create(), {}, kControlsZ);
    addButton(*backMenu_, "item_back.png", topCentre + kBackFromTopCentre, &SceneGame::menuBackCallback);

    readyMenu_ = addMenu(true);
    addButton(*readyMenu_, "item_zhunbei.png", {}, &SceneGame::menuReadyCallback);

    bidMenu_ = addMenu(false);
    addButton(*bidMenu_, "item_qiangdizhu.png", {-128, -80}, &SceneGame::menuQiangCallback);
    addButton(*bidMenu_, "item_buqiang.png", {128, -80}, &SceneGame::menuBuQiangCallback);

    playMenu_ = addMenu(false);
    // These two items are kept because `OutCard` switches them on and off.
    passItem_ =
        addButton(*playMenu_, "item_buchu.png", {80, -80}, &SceneGame::menuBuChuCallback, "item_buchu_d.png");
    playItem_ = addButton(*playMenu_, "item_chupai.png", {400, -80}, &SceneGame::menuChuPaiCallback,
                          "item_chupai_d.png");
    addButton(*playMenu_, "item_tishi.png", {-240, -80}, &SceneGame::menuTiShiCallback, "item_tishi_d.png");
}

Menu* SceneGame::addMenu(bool visible) {
    Menu* menu = Menu::create();
    menu->setVisible(visible);
    addChild(menu, kControlsZ);
    return menu;
}

engine::MenuItem* SceneGame::addButton(Menu& menu, std::string_view picture, Vec2 position, Step handler,
                                       std::string_view disabledPicture) {
    const auto pressed = [this, handler] { (this->*handler)(); };
    return place(menu, customMenuItem(picture, disabledPicture.empty() ? picture : disabledPicture, pressed),
                 position);
}

void SceneGame::addPlayers() {
    engine::random::seedFromClock();
    // The first table of the process draws the names; later ones find them and the scores in
    // place.
    if (!s_runtimeData.initialised) s_runtimeData.setUp(Strings::read().names);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const auto& [name, score] = s_runtimeData.ofSeat(seat);
        players_[seat - 1] =
            place(*this, Player::create(name, score, seat == kHumanSeat), kSeatPositions[seat - 1]);
        player(seat).SetPlayerID(seat);
    }
}

void SceneGame::later(float seconds, Step step) {
    runAction(engine::act::after(seconds, [this, step] { (this->*step)(); }));
}

void SceneGame::menuReadyCallback() {
    faPai();
    readyMenu_->setVisible(false);
}

void SceneGame::faPai() {
    dealIndex_ = 0;
    engine::random::seedFromClock();
    shuffle(deck_);
    later(kDealInterval, &SceneGame::callbackFaPai);
    // Runs from the deal until `gameover` takes it off, so the buttons follow a changed selection
    // within about a tenth of a second.
    schedule(kButtonCheck, kButtonCheckInterval, [this](float) { OutCard(); });
}

// Deals one card and books the next. The remainder picks the seat: card 0 goes to `players_[0]`,
// card 4 to `players_[1]`, and the last, 50, to `players_[2]`.
void SceneGame::callbackFaPai() {
    players_[dealIndex_ % kSeatCount]->FaPai(this, deck_[dealIndex_]);
    if (++dealIndex_ < kDealtCards) {
        later(kDealInterval, &SceneGame::callbackFaPai);
    } else {
        bidMenu_->setVisible(true);
    }
}

void SceneGame::menuQiangCallback() {
    audio::playEffect("sound/Man/Order.ogg");
    FaDiPai(player(kHumanSeat));
    bidMenu_->setVisible(false);
    playMenu_->setVisible(true);
}

void SceneGame::menuBuQiangCallback() {
    audio::playEffect("sound/Man/NoOrder.ogg");
    bidMenu_->setVisible(false);
    later(kBidPause, &SceneGame::callbackQiangDiZhu2);
}

// If seat 2 refuses, seat 3 becomes landlord after a pause; if it accepts, it also leads the first
// turn.
void SceneGame::callbackQiangDiZhu2() {
    if (!player(2).IsQiangDiZhu()) {
        audio::playEffect("sound/Man/NoRob.ogg");
        later(kBidPause, &SceneGame::callbackQiangDiZhu3);
        return;
    }
    FaDiPai(player(2));
    audio::playEffect("sound/Man/Rob1.ogg");
    later(kFirstLeadPause, &SceneGame::callbackChuPai2);
}

void SceneGame::callbackQiangDiZhu3() {
    FaDiPai(player(3));
    audio::playEffect("sound/Man/Rob3.ogg");
    later(kFirstLeadPause, &SceneGame::callbackChuPai3);
}

// The seat is noted because `jiesuan` splits the points by it. The span covers `deck_[51]` to
// `deck_[53]`; each card is shown on the table and also dealt to the landlord, who thus gets 20 in
// all.
void SceneGame::FaDiPai(Player& landlord) {
    landlordSeat_ = landlord.GetPlayerID();
    landlord.setDiZhu();
    for (const PokeInfo card : std::span(deck_).subspan(kDealtCards)) {
        bottomCardZone_->Show(card);
        landlord.FaPai(this, card);
    }
}

void SceneGame::menuChuPaiCallback() {
    // The button can be a moment behind the selection.
    if (!mayPlaySelection()) return;
    takeTurn(kHumanSeat);
    selection_.clear();
    playMenu_->setVisible(false);
    // Tested after the turn, because `gameover` may have been called during it; a finished game
    // books no further turn.
    if (!isGameOver_) later(kTurnPause, &SceneGame::callbackChuPai2);
}

void SceneGame::menuBuChuCallback() {
    if (!mayPass()) return;
    player(3).clearCards();
    player(kHumanSeat).BuChu();
    playMenu_->setVisible(false);
    audio::playEffect("sound/Man/buyao4.ogg");
    later(kTurnPause, &SceneGame::callbackChuPai2);
}

void SceneGame::menuTiShiCallback() {
    const auto [cards, type, value] = playToBeat(kHumanSeat);
    player(kHumanSeat).ShowTipInfo(!cards.empty(), type, cards.size(), value);
}

void SceneGame::callbackChuPai2() {
    takeTurn(2);
    if (!isGameOver_) later(kTurnPause, &SceneGame::callbackChuPai3);
}

void SceneGame::callbackChuPai3() {
    takeTurn(3);
    if (!isGameOver_) playMenu_->setVisible(true);
}

void SceneGame::OutCard() {
    playItem_->setEnabled(mayPlaySelection());
    passItem_->setEnabled(mayPass());
}

// Looks one seat back, and one further if that seat has no cards out: seat 1 looks at seat 3, then
// at seat 2. If both are empty, the empty set is classified, which gives no cards and
// `CARD_ERROR`.
CARDS_DATA SceneGame::playToBeat(int seat) const {
    const int previous = seatBefore(seat);
    const Cards& latest = player(previous).GetOutCards();
    return PanDuanPaiXing(latest.empty() ? player(seatBefore(previous)).GetOutCards() : latest);
}

// An empty or unrecognised selection has `CARD_ERROR` and value 0, so it can neither lead nor
// answer.
bool SceneGame::mayPlaySelection() const {
    return mayPlay(PanDuanPaiXing(selection_), playToBeat(kHumanSeat));
}

// With nothing to beat, the player has to lead and cannot pass.
bool SceneGame::mayPass() const {
    return !playToBeat(kHumanSeat).cards.empty();
}

void SceneGame::takeTurn(int seat) {
    const auto [cards, type, value] = playToBeat(seat);
    player(seat).ChuPai(this, !cards.empty(), type, cards.size(), value);
}

void SceneGame::gameover(int winnerId) {
    isGameOver_ = true;
    unschedule(kButtonCheck);
    // The back menu is left out, so it stays usable until the result is shown.
    for (Menu* menu : {playMenu_, bidMenu_, readyMenu_}) menu->setVisible(false);
    jiesuan(winnerId);
}

void SceneGame::jiesuan(int winnerId) {
    // Kept in a member, because `callbackJieSuan` needs it a second later. With seat 2 as winning
    // landlord the changes are -100, 200 and -100.
    settlement_ = settle(winnerId, landlordSeat_);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        player(seat).Score(settlement_.deltaOf(seat));
        // Copied back, because the next table builds its players from these scores and not from
        // this scene's.
        s_runtimeData.ofSeat(seat).score = player(seat).GetScore();
    }
    later(kResultPause, &SceneGame::callbackJieSuan);
}

void SceneGame::callbackJieSuan() {
    for (Menu* menu : {backMenu_, playMenu_, bidMenu_, readyMenu_}) menu->setEnabled(false);
    audio::playEffect(settlement_.isPlayerWin ? "sound/MusicEx_Win.ogg" : "sound/MusicEx_Lose.ogg");
    addChild(engine::make<ResultPanel>(players_, settlement_, [this] { menuRestartCallback(); }), kResultZ);
}

void SceneGame::menuRestartCallback() {
    // Stopped before the new scene is made, since its `init` starts the music again.
    audio::stopMusic();
    engine::Director::instance().replaceScene(createScene());
}

void SceneGame::menuBackCallback() {
    audio::stopMusic();
    engine::Director::instance().replaceScene(SceneMenu::createScene());
}

}  // namespace dizhu
