// The tower defense's one screen: monsters walk the map's roads toward the nest, and the player builds
// towers on fixed bases to stop them. The layer puts the parts together, steps them and decides the end.
#pragma once

#include "engine/scene/Scene.h"
#include "minigames/tdef/play/Battle.h"
#include "minigames/tdef/play/Board.h"
#include "minigames/tdef/play/GameSpeed.h"
#include "minigames/tdef/play/TowerShop.h"
#include "minigames/tdef/play/WaveSchedule.h"
#include "minigames/tdef/ui/Hud.h"

namespace tdef {

class TowerMenu;

class TdefSceneGame : public engine::Layer {
public:
    static constexpr engine::Size kDesignSize{1280, 720};

    /// A level whose data cannot be played is abandoned: it ends, but is neither won nor lost.
    enum class State { Playing, Won, Lost, Abandoned };

    /// These begin a game at `DataManager::level_current`.
    static engine::Scene* createScene() { return engine::Scene::createWith<TdefSceneGame>(); }
    static TdefSceneGame* create() { return engine::makeAndInit<TdefSceneGame>(); }

    TdefSceneGame();
    bool init() override;

    State state() const { return state_; }
    const Board& board() const { return board_; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// The tower menu and its mask.
    void initNode();
    void initUI();
    void initTouch() { setTouchEnabled(true); }
    void onExit() override;

    void step(float seconds);
    void checkForEnd();
    void finish(State state);
    void sendMonsters(float seconds);

    Tables tables_;
    Board board_;
    GameSpeed speed_;
    engine::Ref<Hud> hud_;
    Battle battle_;
    TowerShop shop_;
    WaveSchedule waves_;
    TowerMenu* menuNode_ = nullptr;

    State state_ = State::Playing;
    bool hasMonsterAppeared_ = false;
};

}  // namespace tdef
