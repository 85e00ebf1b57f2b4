// The card table, good for one deal: it seats the player and two computers, deals, runs the bidding for
// the landlord and then the turns in the order 1, 2, 3, and settles the scores when a hand is empty.
#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "minigames/dizhu/Poke.h"
#include "minigames/dizhu/rules/Settlement.h"

namespace dizhu {

class BottomCardZone;
class Player;

class SceneGame : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::createWith<SceneGame>(); }

    bool init() override;

    /// Seats count from 1, the player's.
    Player& player(int seat) const { return *players_[seat - 1]; }
    /// The player's raised cards, which enter and leave it by themselves.
    Selection& selection() { return selection_; }
    bool isGameOver() const { return isGameOver_; }

    /// The seat has played its last card.
    void gameover(int winnerId);

private:
    using Step = void (SceneGame::*)();

    void addMenus();
    engine::Menu* addMenu(bool visible);
    engine::MenuItem* addButton(engine::Menu& menu, std::string_view picture, engine::Vec2 position,
                                Step handler, std::string_view disabledPicture = {});
    void addPlayers();
    /// Runs the step after a delay.
    void later(float seconds, Step step);

    // The deal.
    void initCards() { deck_ = orderedDeck(); }
    void menuReadyCallback();
    void faPai();
    void callbackFaPai();

    // The bidding. The player is asked first, and seat 3 has no choice.
    void menuQiangCallback();
    void menuBuQiangCallback();
    void callbackQiangDiZhu2();
    void callbackQiangDiZhu3();
    void FaDiPai(Player& landlord);

    // The turns.
    void menuChuPaiCallback();
    void menuBuChuCallback();
    void menuTiShiCallback();
    void callbackChuPai2();
    void callbackChuPai3();
    /// Keeps the player's buttons in step with the selection.
    void OutCard();
    /// The latest play of the other two seats; without cards when the seat leads.
    CARDS_DATA playToBeat(int seat) const;
    bool mayPlaySelection() const;
    bool mayPass() const;
    void takeTurn(int seat);

    // The end.
    void jiesuan(int winnerId);
    void callbackJieSuan();
    void menuRestartCallback();
    void menuBackCallback();

    std::array<Player*, kSeatCount> players_{};
    BottomCardZone* bottomCardZone_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
    engine::Menu* readyMenu_ = nullptr;
    engine::Menu* bidMenu_ = nullptr;
    engine::Menu* playMenu_ = nullptr;
    engine::MenuItem* passItem_ = nullptr;
    engine::MenuItem* playItem_ = nullptr;

    /// The cards from `dealIndex_` on are still to be dealt; the last three are the landlord's.
    Cards deck_;
    int dealIndex_ = 0;
    Selection selection_;
    int landlordSeat_ = 0;
    bool isGameOver_ = false;
    Settlement settlement_;
};

}  // namespace dizhu
